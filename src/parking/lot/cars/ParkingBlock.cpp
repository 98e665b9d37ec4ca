/*
 * A numbered place with its car sprite, its state and the saved record of its car. State changes
 * go through enter, the picture through showLevel and the record through saveCar, and the public
 * methods combine these. A car from the box comes by await and then park; in a merge both blocks
 * begin with beginMerge, then one is promoted and the other vacated. An oil run is a debt beside
 * the state, which lasts through dragging and ends when the car is promoted or vacated.
 */
#include "parking/lot/cars/ParkingBlock.h"

#include <utility>

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/LotRules.h"

namespace fennimore {
namespace {

constexpr int kAwayOpacity = 150;

}  // namespace

ParkingBlock::ParkingBlock(Node& deck, int stage, int number, Vec2 home)
    : stage_(stage),
      number_(number),
      home_(home),
      tile_(createSprite(deck, fmt::format("PlayArea{}_ParkingBlock.png", stage), home)),
      car_(deck.addChild(std::make_unique<CarSprite>(stage), lot_order::kCar)),
      arrow_(createSprite(*car_, "Common_RunningArrow.png", {car_->width() - 15, 25})),
      payoutLabel_(addLabel(*car_, " ", {.at = car_->centre(), .size = 25, .zOrder = 10})),
      ring_(createSprite(*car_, "Common_ParkingBlock_SelectedHint.png", car_->centre(), 1)),
      boxMarker_(createSprite(deck, "CommonBoxInParking_1.png", home, lot_order::kBoxMarker)),
      burst_(AddParticle(*car_, "CarParkingBoxOpen.plist", car_->centre(), {.stopped = true})) {
    tile_->setOpacity(0);
    car_->setPosition(home);
    payoutLabel_->setVisible(false);
    ring_->setVisible(false);
    ring_->run(forever(scaleTo(0.5f, 1.05f), scaleTo(0.5f, 1)));
    boxMarker_->setVisible(false);

    // The saved record decides the start, so a car whose flight from the box was cut short is
    // simply parked here. The level has to be set before the lights, which use it.
    if (isFree()) {
        enter(State::Empty);
    } else {
        showLevel(getCarNumberAtParkingBlock(number, stage));
        car_->changeCarLight(level_);
        enter(getCarParkingBlocksCarRunningOnWhichTrack(number, stage) >= 1 ? State::OnTrack : State::Parked);
    }
}

// How the car looks follows from the state alone, so nothing is left over from an earlier one.
void ParkingBlock::enter(State state) {
    state_ = state;
    // An awaited car already has its level and picture, but stays hidden while its flying copy is
    // on the way.
    car_->setVisible(state != State::Empty && state != State::Awaiting);
    car_->setOpacity(state == State::OnTrack || state == State::Returning ? kAwayOpacity : 255);
    car_->setZOrder(state == State::Dragged ? lot_order::kDraggedCar : lot_order::kCar);
    arrow_->setVisible(state == State::OnTrack);
}

// The exhaust and lights change only as the lot is built and as a merge ends: a car put here keeps those
// of the car before it.
void ParkingBlock::showLevel(int level) {
    level_ = level;
    car_->setTag(level);
    // Level 0 keeps the old picture, which does not show because an empty block hides its car.
    if (level > 0) car_->showPicture(level);
}

void ParkingBlock::saveCar(int level) {
    setCarNumberAtParkingBlock(number_, level, stage_);
    // A car that is put here or taken away is on no lane, so a leftover lane is cleared.
    if (getCarParkingBlocksCarRunningOnWhichTrack(number_, stage_) != 0)
        setCarParkingBlocksCarRunningOnWhichTrack(number_, 0, stage_);
}

void ParkingBlock::calmDown() {
    // Stopped actions leave the car as they had it, perhaps half turned or tinted, hence the
    // resets. The position is left to the caller.
    car_->stopAllActions();
    car_->setColor(kWhite);
    car_->setScale(1);
    car_->setRotation(0);
}

Picture ParkingBlock::carPicture() const {
    return car_->picture();
}

bool ParkingBlock::isFree() const {
    // Asks the record and not the state, so a block counts as taken from the moment its car is
    // awaited.
    return getCarNumberAtParkingBlock(number_, stage_) < 1;
}

bool ParkingBlock::isAtRest() const {
    // A car out on the track counts too, but one that still trembles or hops does not.
    return (isParked() || isOnTrack()) && !car_->isBusy();
}

bool ParkingBlock::canMergeWith(const ParkingBlock& other) const {
    return this != &other && isParked() && other.isParked() && canMerge(level_, other.level_);
}

void ParkingBlock::await(int level, int boxPicture) {
    boxMarker_->setFrame(fmt::format("CommonBoxInParking_{}.png", boxPicture));
    showLevel(level);
    enter(State::Awaiting);
    saveCar(level);
}

void ParkingBlock::park(int level) {
    // Before the position is set, or a move still running would carry the car off again.
    calmDown();
    car_->setPosition(home_);
    showLevel(level);
    enter(State::Parked);
    burst_->restart();
    saveCar(level);
}

void ParkingBlock::vacate() {
    calmDown();
    endOil();
    showLevel(0);
    enter(State::Empty);
    saveCar(0);
}

void ParkingBlock::pulse() {
    car_->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)));
}

void ParkingBlock::lift() {
    // Otherwise a tremble still running would pull the car away from the finger.
    calmDown();
    enter(State::Dragged);
}

void ParkingBlock::release() {
    // Changes the state only: the car stays where it was dropped until it is sent somewhere.
    enter(State::Parked);
}

void ParkingBlock::hopTo(Vec2 newHome) {
    // The home moves at once, ahead of the jump, so whoever asks for it meanwhile gets the landing
    // place.
    home_ = newHome;
    car_->run(jumpTo(0.3f, home_, 20));
}

void ParkingBlock::shiftHome(float step) {
    // The direction is kept along with the place, so the next step starts from the heading this
    // one ended with.
    const Drift drift = wander({home_.x, driftDirection_}, step);
    home_.x = drift.x;
    driftDirection_ = drift.direction;
}

void ParkingBlock::keepMarkersUnderCar() {
    tile_->setPosition(car_->position());
    boxMarker_->setPosition(car_->position());
}

// An oiled car pays nothing while it merges, but its run stays owed until the merge is booked: a kill
// before that brings both cars back, and so must pay the run as a kill without the merge would.
void ParkingBlock::beginMerge() {
    calmDown();
    showRing(false);
    enter(State::Merging);
}

void ParkingBlock::promote() {
    calmDown();
    endOil();
    car_->setPosition(home_);
    // Raised first, because the lights and the record below take the new level: two cars of level
    // 4 leave a 5 here. The pulse in turn has to follow calmDown, which would stop it.
    showLevel(level_ + 1);
    car_->changeCarLight(level_);
    enter(State::Parked);
    pulse();
    saveCar(level_);
}

void ParkingBlock::leaveForTrack(int lane) {
    // A dragged car is still at the gate, so it is set back to its home before it is dimmed.
    car_->setPosition(home_);
    enter(State::OnTrack);
    setCarParkingBlocksCarRunningOnWhichTrack(number_, lane, stage_);
}

void ParkingBlock::beginReturn() {
    enter(State::Returning);
    // Only the lane is cleared; the car stays on record, so a lot built again before the flight
    // ends shows it parked.
    setCarParkingBlocksCarRunningOnWhichTrack(number_, 0, stage_);
}

void ParkingBlock::oil(Coins payout) {
    // A second can gives up what is left of the first run, so the two never add up.
    endOil();
    oilPayoutsLeft_ = kOilPayouts;
    // The whole run is owed from here on. The callback clears the pointer, after which payOil does
    // nothing.
    oilRun_ = &owePayouts(*car_, {.coins = saturatingMultiply(payout, kOilPayouts)}, [this] {
        oilRun_ = nullptr;
        oilPayoutsLeft_ = 0;
    });
}

void ParkingBlock::payOil(Coins payout) {
    if (!oilRun_) return;
    // Counted down first, so that the second figure is only what remains: with 3 payouts of 20
    // left, 20 is paid and 40 stays owed.
    --oilPayoutsLeft_;
    oilRun_->pay({.coins = payout}, {.coins = saturatingMultiply(payout, oilPayoutsLeft_)});
    if (oilPayoutsLeft_ == 0) endOil();
}

void ParkingBlock::endOil() {
    oilPayoutsLeft_ = 0;
    // The pointer is cleared before forfeit runs, so a call that came back here would find no run
    // to end twice.
    if (oilRun_) std::exchange(oilRun_, nullptr)->forfeit();
}

}  // namespace fennimore
