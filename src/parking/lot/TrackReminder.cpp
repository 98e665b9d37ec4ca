/*
 * Counts idle seconds and, once 26 have gone by, points from a parked car to the track at each
 * tick, as long as the track has room.
 */
#include "parking/lot/TrackReminder.h"

#include "core/Globals.h"
#include "core/state/Cars.h"
#include "core/state/Lanes.h"

namespace fennimore {
namespace {

constexpr int kPatienceSeconds = 26;

}  // namespace

void TrackReminder::tick(Vec2 trackEntrance) {
    if (!isDue()) {
        ++idleSeconds_;
        return;
    }
    if (getTotalRunningCarInStage(stage_) == globals.TotalCar_CanRunOnTrack) return;

    const int lastBlock = getHowManyCarsNumberOpenedInStage(stage_);
    const ParkingBlock* block = blocks_.find([lastBlock](const ParkingBlock& each) {
        return each.number() <= lastBlock && each.showsCar() && !each.isOnTrack();
    });
    if (block) hint_.OneWayHintAnimation(0.1f, block->car().position(), trackEntrance);
}

bool TrackReminder::isDue() const {
    return idleSeconds_ >= kPatienceSeconds;
}

void TrackReminder::restart() {
    // Before the wait is over this class has drawn nothing, so a hint from elsewhere on the layer
    // is left alone.
    if (isDue()) hint_.HideHint();
    idleSeconds_ = 0;
}

}  // namespace fennimore
