// Keeps the parked cars alive: they tremble like idling engines, and now and then one changes lanes,
// as far as the cars beside it let it.
#pragma once

#include <cstdint>

namespace fennimore {

class ParkingBlock;
class ParkingBlocks;

class IdleMotion {
public:
    explicit IdleMotion(ParkingBlocks& blocks) : blocks_(blocks) {}

    /// Gives a car that stands still its next movement.
    void stir(ParkingBlock& block);

private:
    /// Returns whether the car found room to move.
    bool wander(ParkingBlock& block);

    ParkingBlocks& blocks_;
    std::uint64_t movements_ = 0;  // of all cars together
};

}  // namespace fennimore
