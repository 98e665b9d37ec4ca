// The car under the player's finger, and what becomes of it when it is let go: it merges, goes out on
// the track, is sold, or is put down. Wherever it is dropped, it is never lost.
#pragma once

#include "core/screen/Hosts.h"
#include "parking/lot/cars/ParkingBlocks.h"

namespace fennimore {

class CarMerge;
class LotLessons;
class SellButton;
class TrackGate;

class CarDrag {
public:
    /// Where a car can be taken.
    struct Targets {
        CarMerge& merge;
        TrackGate& gate;
        SellButton& sale;
    };

    CarDrag(CarLot& lot, ParkingBlocks& blocks, LotLessons& lessons, Targets targets)
        : lot_(lot), blocks_(blocks), lessons_(lessons), targets_(targets) {}

    bool holdsCar() const { return held_ != nullptr; }

    /// Takes the parked car at that point, if there is one.
    void pickUp(Vec2 finger);
    // The others do nothing while no car is held.
    void follow(Vec2 finger);
    void drop(Vec2 finger, bool tapped);
    /// The car goes back to where it was.
    void cancel();

private:
    ParkingBlock& letGo();
    ParkingBlock* partnerFor(const ParkingBlock& block) const;
    void sendToTrack(ParkingBlock& block);
    void putDown(ParkingBlock& block, Vec2 finger);
    void putDownAnywhere(ParkingBlock& block);

    CarLot& lot_;
    ParkingBlocks& blocks_;
    LotLessons& lessons_;
    Targets targets_;
    ParkingBlock* held_ = nullptr;
};

}  // namespace fennimore
