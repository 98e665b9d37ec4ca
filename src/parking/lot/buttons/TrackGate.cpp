/*
 * Moves cars between the lot and the lanes that StageScreen keeps, with a departing car drawn on
 * the button and a returning one flown across the lot. Lanes count from 1, which leaves 0 free to
 * mean none. Without a StageScreen no lane is ever found, so admit refuses and recall leaves the
 * lanes alone.
 */
#include "parking/lot/buttons/TrackGate.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"
#include "parking/StageScreen.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/TrackReminder.h"

namespace fennimore {

TrackGate::TrackGate(Screen& lot, Node& deck, TrackReminder& reminder)
    : lot_(lot),
      area_(lot.ancestor<StageScreen>()),
      reminder_(reminder),
      button_(createSprite(deck, fmt::format("CarParking_GoToTrackButton_Stage{}.png", lot.stage()),
                           {595, 1002}, lot_order::kTrackGate)),
      count_(addLabel(*button_, "", {.at = {31, 46}, .size = 100, .box = {100, 30}, .anchor = {0, 1}})),
      outgoingCar_(createSprite(*button_, Picture{}, {0, button_->height() / 2})),
      burst_(AddParticle(*button_, "CarParkingBoxOpen.plist", outgoingCar_->position(), {.stopped = true})) {
    outgoingCar_->setVisible(false);
    outgoingCar_->setRotation(-90);
    refreshCount();
}

bool TrackGate::isPressedAt(Vec2 finger) const {
    return button_->boundingBox().contains(finger) && button_->isVisible() && button_->opacity() == 255;
}

void TrackGate::refreshCount() {
    count_->setText(
        fmt::format("{}/{}", getTotalRunningCarInStage(lot_.stage()), globals.TotalCar_CanRunOnTrack));
}

int TrackGate::laneOf(int block) const {
    if (!area_) return 0;
    // The smaller of the two limits holds, so an allowance above kLaneCount opens no further lane
    // and an allowance of 0 opens none.
    for (int lane = 1; lane <= std::min(globals.TotalCar_CanRunOnTrack, kLaneCount); ++lane) {
        if (area_->blockOnSlot(lane) == block) return lane;
    }
    return 0;
}

bool TrackGate::admit(ParkingBlock& block) {
    const int lane = laneOf(0);
    // Checked before anything changes, so a refusal leaves the block, the reminder and the track
    // as they were.
    if (lane == 0 || getTotalRunningCarInStage(lot_.stage()) >= globals.TotalCar_CanRunOnTrack) return false;

    reminder_.restart();
    showDeparture(block);
    area_->addCarToTrack(lane, block.number(), block.level());
    block.leaveForTrack(lane);
    return true;
}

void TrackGate::showDeparture(const ParkingBlock& block) {
    audio().playEffect("car put on selling track.mp3");
    burst_->restart();
    // The previous car may still be driving off. Its leftover move would add to the new one, and
    // its hide would cut the new one short.
    outgoingCar_->stopAllActions();
    outgoingCar_->setPicture(block.carPicture());
    // The car is turned by a quarter, so its height lies along the button; half of it puts the
    // rear end at the left edge.
    outgoingCar_->setPosition({outgoingCar_->height() / 2, button_->height() / 2});
    outgoingCar_->setVisible(true);
    outgoingCar_->run(sequence(moveBy(0.5f, {400, 0}), hide()));
}

void TrackGate::recall(ParkingBlock& block) {
    if (const int lane = laneOf(block.number())) {
        audio().playEffect("car come back from selling track.mp3");
        area_->removeCarToTrack(lane, block.level());
    }
    // Until the flight ends the car is not parked, so it can neither be dragged nor merged.
    block.beginReturn();

    // A copy makes the flight, while the block's own car waits dimmed in its place.
    createSprite(lot_, block.carPicture(), globals.Point_PositonMap, lot_order::kRecalledCar)
        ->run(sequence(moveTo(0.2f, block.car().position()), call([&block] { block.finishReturn(); }),
                       removeSelf()));
}

}  // namespace fennimore
