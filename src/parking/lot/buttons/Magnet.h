// The booster that merges equal cars by itself, one pair at a time, until its countdown ends.
#pragma once

#include "core/screen/Screen.h"
#include "parking/BoosterButton.h"
#include "parking/lot/cars/ParkingBlocks.h"

namespace fennimore {

class CarMerge;
class LotLessons;

class Magnet {
public:
    /// Takes up a run from an earlier visit.
    Magnet(Screen& lot, ParkingBlocks& blocks, CarMerge& merge, LotLessons& lessons);

    BoosterButton& button() { return *button_; }
    void start();

private:
    void searchEvery(float seconds);
    void stopSearching();
    void magnetBoosterCheck();

    Screen& lot_;
    ParkingBlocks& blocks_;
    CarMerge& merge_;
    LotLessons& lessons_;
    BoosterButton* button_;
};

}  // namespace fennimore
