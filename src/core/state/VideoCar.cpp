/*
 * Keeps a single car reservation in the saved store as three numbers; a stage of 0 there reads
 * back as no reservation.
 */
#include "core/state/VideoCar.h"

#include "core/state/Keys.h"
#include "core/state/Terms.h"
#include "engine/platform/Store.h"

namespace fennimore {

void reserveVideoCar(const Reservation& car) {
    // One transaction, since the stage of one car beside the level of another would pass the
    // checks in `reservedVideoCar`.
    const Store::Transaction together;
    store().save(keys::videoCarStage, car.stage);
    store().save(keys::videoCarBlock, car.block);
    store().save(keys::videoCarLevel, car.level);
}

std::optional<Reservation> reservedVideoCar() {
    const Reservation car{.stage = store().get(keys::videoCarStage),
                          .block = store().get(keys::videoCarBlock),
                          .level = store().get(keys::videoCarLevel)};
    if (car.stage < 1 || car.stage > kStageCount || !isCarLevel(car.level)) return std::nullopt;
    return car;
}

void endVideoCarReservation() {
    reserveVideoCar({.stage = 0, .block = 0, .level = 0});
}

}  // namespace fennimore
