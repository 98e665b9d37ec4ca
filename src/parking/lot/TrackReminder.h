// The hand that, after a while without play, shows that a car can be dragged onto the track.
#pragma once

#include "core/screen/widgets/HintAnimation.h"
#include "parking/lot/cars/ParkingBlocks.h"

namespace fennimore {

class TrackReminder {
public:
    TrackReminder(HintAnimation& hint, ParkingBlocks& blocks, int stage)
        : hint_(hint), blocks_(blocks), stage_(stage) {}

    /// Once a second.
    void tick(Vec2 trackEntrance);
    /// Whether the wait is over, so that the hand may be out.
    bool isDue() const;
    /// Takes the hand away and begins the wait again.
    void restart();

private:
    HintAnimation& hint_;
    ParkingBlocks& blocks_;
    int stage_;
    int idleSeconds_ = 0;
};

}  // namespace fennimore
