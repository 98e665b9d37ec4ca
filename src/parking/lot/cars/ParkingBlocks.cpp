/*
 * Builds a lot's blocks once, numbered from 1, so that the vector never grows afterwards and the
 * pointers which the lookups hand out stay valid while it lives.
 */
#include "parking/lot/cars/ParkingBlocks.h"

#include "core/state/Lot.h"
#include "engine/platform/Random.h"
#include "parking/lot/LotRules.h"

namespace fennimore {

ParkingBlocks::ParkingBlocks(Node& deck, int stage) {
    const int count = getHowManyCarParkingBlocksOpened(stage);
    blocks_.reserve(count);
    for (int number = 1; number <= count; ++number)
        blocks_.emplace_back(deck, stage, number, firstHome(number, count));
}

ParkingBlock* ParkingBlocks::numbered(int number) {
    // Numbers start at 1 and indices at 0: block 3 is `blocks_[2]`.
    return 1 <= number && number <= std::ssize(blocks_) ? &blocks_[number - 1] : nullptr;
}

ParkingBlock* ParkingBlocks::pickFree() {
    std::vector<ParkingBlock*> free;
    for (ParkingBlock& block : blocks_) {
        if (block.isFree()) free.push_back(&block);
    }
    return free.empty() ? nullptr : free[rng().below(static_cast<int>(free.size()))];
}

// A preferred number outside the lot, such as 0, falls back to chance just as a taken block does.
ParkingBlock* ParkingBlocks::pickFree(int preferred) {
    ParkingBlock* block = numbered(preferred);
    return block && block->isFree() ? block : pickFree();
}

}  // namespace fennimore
