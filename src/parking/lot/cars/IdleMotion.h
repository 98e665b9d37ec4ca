// Keeps the parked cars alive: they tremble like idling engines, and now and then one changes lanes.
#pragma once

#include <cstdint>

namespace fennimore {

class ParkingBlock;

class IdleMotion {
public:
    /// Gives a car that stands still its next movement.
    void stir(ParkingBlock& block);

private:
    std::uint64_t movements_ = 0;  // of all cars together
};

}  // namespace fennimore
