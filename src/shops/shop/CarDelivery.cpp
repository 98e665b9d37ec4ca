#include "shops/shop/CarDelivery.h"

#include "core/screen/Hosts.h"
#include "core/state/State.h"
#include "engine/actions/Actions.h"

namespace fennimore {

CarDelivery::CarDelivery(Reservation reservation, int stage) : reservation_(reservation), stage_(stage) {
    store().save(keys::owedCarLevel(stage), reservation.level);
    // Actions run before per-frame steps, so this gets a freed block ahead of a full drop box.
    run(forever(after(0, [this] { tryToPark(); })));
}

void CarDelivery::resume(Node& lot, int stage) {
    const int level = store().get(keys::owedCarLevel(stage));
    if (level >= 1 && level <= kCarLevelCount)
        lot.add<CarDelivery>(Reservation{.block = 0, .level = level}, stage);
}

void CarDelivery::tryToPark() {
    auto* lot = ancestor<CarLot>();
    if (!lot) return;
    const int block =
        lot->isBlockFree(reservation_.block) ? reservation_.block : lot->getCarParkingEmptyBlock();
    if (block == 0) return;

    lot->showParkingBlockBox(block, reservation_.level);
    setTotalCarPurchasedInStage(stage_);
    store().save(keys::owedCarLevel(stage_), 0);
    removeFromParent();
}

}  // namespace fennimore
