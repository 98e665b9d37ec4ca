// All the blocks of a stage's lot, in the order of their numbers.
#pragma once

#include <algorithm>
#include <vector>

#include "parking/lot/cars/ParkingBlock.h"

namespace fennimore {

class ParkingBlocks {
public:
    /// With the cars that the stage has saved.
    ParkingBlocks(Node& deck, int stage);

    auto begin() { return blocks_.begin(); }
    auto end() { return blocks_.end(); }

    /// The first block that passes a test, if any.
    ParkingBlock* find(auto passes) {
        const auto found = std::ranges::find_if(blocks_, passes);
        return found == blocks_.end() ? nullptr : &*found;
    }
    /// None for a number that the lot does not have.
    ParkingBlock* numbered(int number);
    /// Any free block, by chance.
    ParkingBlock* pickFree();
    /// The block with this number if it is free, or else any other: no car ever replaces another.
    ParkingBlock* pickFree(int preferred);

private:
    std::vector<ParkingBlock> blocks_;
};

}  // namespace fennimore
