#include "shops/shop/CarDelivery.h"

#include "core/screen/Hosts.h"
#include "core/state/State.h"

namespace fennimore {
namespace {

void park(CarLot& lot, int block, int level, int stage) {
    lot.showParkingBlockBox(block, level);
    setTotalCarPurchasedInStage(stage);
}

}  // namespace

void deliverCar(CarLot& lot, Reservation reservation, int stage) {
    const int block = lot.isBlockFree(reservation.block) ? reservation.block : lot.getCarParkingEmptyBlock();
    if (block > 0) {
        park(lot, block, reservation.level, stage);
    } else {
        store().save(keys::owedCarLevel(stage), reservation.level);
    }
}

void parkWaitingCar(CarLot& lot, int stage) {
    const int level = store().get(keys::owedCarLevel(stage));
    if (level < 1 || level > kCarLevelCount) return;
    if (const int block = lot.getCarParkingEmptyBlock()) {
        store().save(keys::owedCarLevel(stage), 0);
        park(lot, block, level, stage);
    }
}

}  // namespace fennimore
