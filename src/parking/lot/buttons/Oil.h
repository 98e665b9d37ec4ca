// The booster that is a can to drag onto a car, which then pays a run of small bonuses. The run is owed
// whole from the drop (see ParkingBlock.h).
#pragma once

#include "core/screen/Screen.h"
#include "parking/BoosterButton.h"
#include "parking/lot/cars/ParkingBlocks.h"

namespace fennimore {

class LotLessons;

class Oil {
public:
    Oil(Screen& lot, ParkingBlocks& blocks, LotLessons& lessons);

    BoosterButton& button() { return *button_; }

    void pickUpCan(Vec2 finger);
    // These do nothing while the can is not carried.
    void follow(Vec2 finger);
    /// The stock goes down only when a car gets the oil.
    void dropCan();
    void putCanAway();

    /// For a car at rest: its next bonus, if it is oiled and the last one has floated away.
    void pay(ParkingBlock& block);

private:
    bool carriesCan() const { return can_->position() != kHiddenPosition; }
    Coins payoutOf(const ParkingBlock& block) const;

    int stage_;
    ParkingBlocks& blocks_;
    LotLessons& lessons_;
    BoosterButton* button_;
    Sprite* can_;
};

}  // namespace fennimore
