// The go-to-track button, through which cars leave for the track and come back from it.
#pragma once

#include "core/screen/Screen.h"
#include "parking/lot/cars/ParkingBlock.h"

namespace fennimore {

class StageScreen;
class TrackReminder;

class TrackGate {
public:
    TrackGate(Screen& lot, Node& deck, TrackReminder& reminder);

    Node& node() { return *button_; }
    bool isPressedAt(Vec2 finger) const;
    void refreshCount();

    /// Puts the block's car on the first free lane. False when there is none.
    bool admit(ParkingBlock& block);
    void recall(ParkingBlock& block);

private:
    /// The first open lane that carries the car of this block, or for block 0 no car; 0 when there is none.
    int laneOf(int block) const;
    void showDeparture(const ParkingBlock& block);

    Screen& lot_;
    StageScreen* area_;
    TrackReminder& reminder_;
    Sprite* button_;
    Label* count_;
    Sprite* outgoingCar_;
    ParticleSystem* burst_;
};

}  // namespace fennimore
