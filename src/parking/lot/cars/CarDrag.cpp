/*
 * Holds at most one car between pickUp and drop or cancel; held_ is null the rest of the time and
 * turns the other calls away. On a drop the first match wins: a partner to merge with, then the
 * track, then the bin, and last a place in the lot.
 */
#include "parking/lot/cars/CarDrag.h"

#include <utility>

#include "core/Globals.h"
#include "core/state/Progress.h"
#include "engine/platform/Random.h"
#include "parking/lot/LotLessons.h"
#include "parking/lot/LotRules.h"
#include "parking/lot/buttons/SellButton.h"
#include "parking/lot/buttons/TrackGate.h"
#include "parking/lot/cars/CarMerge.h"

namespace fennimore {

void CarDrag::pickUp(Vec2 finger) {
    held_ = blocks_.find(
        [finger](const ParkingBlock& block) { return block.isParked() && block.hasCarAt(finger); });
    if (!held_) return;

    held_->lift();
    // The rings go by level, because lift has just taken the held car out of the parked state and
    // canMergeWith would refuse it.
    for (ParkingBlock& block : blocks_)
        block.showRing(&block != held_ && block.showsCar() && block.level() == held_->level());
}

void CarDrag::follow(Vec2 finger) {
    if (!held_) return;
    held_->car().setPosition(finger);
    targets_.sale.setGlowing(true);
    lessons_.carIsMoving();
}

void CarDrag::drop(Vec2 finger, bool tapped) {
    if (!held_) return;
    // Has to come first: it makes the car parked again, without which partnerFor would find
    // nobody.
    ParkingBlock& block = letGo();
    const bool atTrack = distance(block.car().position(), globals.Point_PositonMap) < kTrackReach;
    // A car may drift until it touches the bin by itself; a mere tap must not cost the player that car.
    const bool atBin = !tapped && targets_.sale.accepts(block);

    // During the lesson on selling the track is passed over, so a car within reach of both still
    // gets to the bin.
    if (ParkingBlock* partner = partnerFor(block)) {
        targets_.merge.mergerCarEffect(*partner, block, 0);
    } else if (atTrack && !isTeaching(lesson::kSell)) {
        sendToTrack(block);
    } else if (atBin) {
        targets_.sale.sell(block);
        lessons_.carSold();
    } else {
        putDown(block, finger);
    }
}

void CarDrag::cancel() {
    if (!held_) return;
    ParkingBlock& block = letGo();
    block.hopTo(block.home());
}

ParkingBlock& CarDrag::letGo() {
    for (ParkingBlock& block : blocks_) block.showRing(false);
    held_->release();
    return *std::exchange(held_, nullptr);
}

ParkingBlock* CarDrag::partnerFor(const ParkingBlock& block) const {
    // Measured to the home of the other car, so one that is changing lanes counts by where it will
    // stand.
    return blocks_.find([&block](const ParkingBlock& other) {
        return other.canMergeWith(block) && distance(other.home(), block.car().position()) < kCarReach;
    });
}

void CarDrag::sendToTrack(ParkingBlock& block) {
    // A refused car is still at the gate, so it is thrown to a random spot in the lot.
    if (targets_.gate.admit(block)) return lessons_.carSentToTrack();
    lot_.createLabelNoSpace("No More Space In Track", kWindowCentre, 1);
    putDownAnywhere(block);
}

void CarDrag::putDown(ParkingBlock& block, Vec2 finger) {
    if (!isInsideLot(finger)) return putDownAnywhere(block);
    block.hopTo(finger);
    lessons_.carPutDown(block, true);
}

void CarDrag::putDownAnywhere(ParkingBlock& block) {
    // Drawn in a statement of its own, since C++ leaves the order open in which two arguments of
    // one call are evaluated.
    const float across = rng().fraction();
    block.hopTo(spotInLot(across, rng().fraction()));
    lessons_.carPutDown(block, false);
}

}  // namespace fennimore
