#include "shops/shop/CarDelivery.h"

#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"
#include "core/state/Cars.h"
#include "engine/actions/Actions.h"

namespace fennimore {

CarDelivery::CarDelivery(Reservation reservation) : reservation_(reservation) {
    // Actions run before per-frame steps, so this gets a freed block ahead of a full drop box.
    run(forever(after(0, [this] { tryToPark(); })));
}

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
