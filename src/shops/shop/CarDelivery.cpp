/*
 * Parks a car earned by a video, or saves its level as owed when it cannot be parked now. One slot
 * per stage holds an owed car. `canDeliverCar` looks for room or an empty slot and has to be asked
 * before `deliverCar`, which would overwrite a full one. `parkWaitingCar` empties the slot later.
 */
#include "shops/shop/CarDelivery.h"

#include "core/screen/Hosts.h"
#include "core/state/State.h"

namespace fennimore {
namespace {

/// Counted as the car arrives, so that a waiting car is counted once, when it parks.
void park(CarLot& lot, int block, int level, int stage) {
    lot.showParkingBlockBox(block, level);
    setTotalCarPurchasedInStage(stage);
}

bool hasRoom(const CarLot& lot) {
    for (int block = 1; block <= kParkingBlockCount; ++block) {
        if (lot.isBlockFree(block)) return true;
    }
    return false;
}

}  // namespace

bool canDeliverCar(const CarLot& lot, const Reservation& car, int stage) {
    return (car.stage == stage && hasRoom(lot)) || !isCarLevel(store().get(keys::owedCarLevel(car.stage)));
}

void deliverCar(CarLot& lot, const Reservation& car, int stage) {
    int block = 0;
    // The reserved block may have been taken since. For another stage's car `block` stays 0, which
    // leads to the slot.
    if (car.stage == stage) block = lot.isBlockFree(car.block) ? car.block : lot.getCarParkingEmptyBlock();
    if (block > 0) {
        park(lot, block, car.level, car.stage);
    } else {
        store().save(keys::owedCarLevel(car.stage), car.level);
    }
}

void parkWaitingCar(CarLot& lot, int stage) {
    const int level = store().get(keys::owedCarLevel(stage));
    if (!isCarLevel(level)) return;
    // With no free block the result is 0, and the car stays owed.
    if (const int block = lot.getCarParkingEmptyBlock()) {
        store().save(keys::owedCarLevel(stage), 0);
        park(lot, block, level, stage);
    }
}

}  // namespace fennimore
