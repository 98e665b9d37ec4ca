/*
 * Keeps the lanes, the saved car count and the displayed earnings in agreement. Cars come and go
 * through place() and remove(), which change the lane first, then the count, and then save and
 * redraw through carsChanged(). The frame step drives the occupied lanes and compares earnings
 * with those last shown, which catches changes that come without a car.
 */
#include "playarea/traffic/Lanes.h"

#include "core/screen/Toolkit.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/lot/Common_CarParkingView.h"

namespace fennimore {

Lanes::Lanes(StageScreen& screen, const Course& course) : screen_(screen), stage_(course.stage) {
    // With the room reserved, the lanes are not moved as they are added. The list does not change
    // afterwards, so pointers from find() hold as long as this object.
    lanes_.reserve(kLaneCount);
    for (int slot = 1; slot <= kLaneCount; ++slot) lanes_.emplace_back(screen.layer(), course, slot);
}

Lane* Lanes::find(int slot) {
    return isSlot(slot) ? &lanes_[slot - 1] : nullptr;
}

int Lanes::blockOn(int slot) const {
    return isSlot(slot) ? lanes_[slot - 1].block() : 0;
}

void Lanes::add(int slot, int block, int level) {
    if (place(slot, block, level)) DC_setTotalCarOnRent(stage_);
}

void Lanes::putBack(int slot, int block, int level) {
    place(slot, block, level);
}

bool Lanes::place(int slot, int block, int level) {
    Lane* lane = find(slot);
    if (!lane || !lane->isFree()) return false;
    // The limit is tested against the saved count, so each car placed or removed must change that
    // count exactly once.
    if (getTotalRunningCarInStage(stage_) >= globals.TotalCar_CanRunOnTrack) return false;
    lane->take(block, level);
    // Counted before carsChanged(), so that the refresh there comes after the new count is saved.
    INCTotalRunningCarInStage(stage_);
    carsChanged();
    return true;
}

void Lanes::remove(int slot) {
    Lane* lane = find(slot);
    if (!lane || lane->isFree()) return;
    lane->release();
    DECTotalRunningCarInStage(stage_);
    carsChanged();
}

void Lanes::carsChanged() {
    // A car sent out just after another would come back on its point after a kill before the next save.
    savePlaces();
    saveEarnings();
    screen_.parkingView().refreshTrackCount();
}

void Lanes::step(Till& till) {
    const bool doubleSpeed = Countdown::ofBooster(Booster::Speed2X, stage_).isRunning();
    for (Lane& lane : lanes_) {
        if (!lane.isFree()) lane.step(till, doubleSpeed);
    }
    if (earnings() != shownEarnings_) saveEarnings();
}

void Lanes::savePlaces() const {
    for (const Lane& lane : lanes_) {
        if (!lane.isFree()) lane.savePlace();
    }
}

Coins Lanes::carsEarnings() const {
    Coins total = 0;
    // A free lane adds 0, and the sum stops at the largest value instead of wrapping round.
    for (const Lane& lane : lanes_) total = saturatingAdd(total, lane.scorePerSecond());
    return total;
}

Coins Lanes::earnings() const {
    return saturatingMultiply(carsEarnings(),
                              Countdown::ofBooster(Booster::Rainbow, stage_).isRunning() ? 2 : 1);
}

void Lanes::showEarnings() {
    shownEarnings_ = earnings();
    if (stage_ == globals.WhichStageSelected) globals.TotalEarningPerSecond = shownEarnings_;
    screen_.scorePanel().showEarningsPerSecond(shownEarnings_);
}

void Lanes::saveEarnings() {
    // With cars earning 300 a second under the rainbow, 600 is shown and 300 is saved.
    showEarnings();
    // Without the rainbow's doubling, which pays only on the track while it runs.
    setStageCarTotalEarningPerSecond(carsEarnings(), stage_);
}

}  // namespace fennimore
