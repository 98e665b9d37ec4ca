#include "shops/shop/CarDelivery.h"

#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"
#include "core/state/Cars.h"

namespace fennimore {

void CarDelivery::tryToPark() {
    auto* lot = ancestor<CarLot>();
    if (!lot) return;
    const int block =
        lot->isBlockFree(reservation_.block) ? reservation_.block : lot->getCarParkingEmptyBlock();
    if (block == 0) return;

    lot->showParkingBlockBox(block, reservation_.level);
    setTotalCarPurchasedInStage(stageOf(*this));
    removeFromParent();
}

}  // namespace fennimore
