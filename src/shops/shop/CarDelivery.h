// How a car that a video has paid for gets into the lot. The car is reserved in the save when the video is
// asked for, so that a reward that comes after the shop has closed, or after a kill, still finds it at the
// shop's next opening. The lot may have filled up meanwhile: the car then waits in the save, since the
// player has to leave the shop to make room for it.
#pragma once

#include "core/state/VideoCar.h"

namespace fennimore {

class CarLot;

/// Whether the car can be brought now, by the shop whose lot this is: into the lot, when it is the car's
/// stage's and has room, or else to wait for room, as one car of each stage can.
bool canDeliverCar(const CarLot& lot, const Reservation& car, int stage);
/// Into the reserved block, or into another when that was taken meanwhile; otherwise the car waits.
void deliverCar(CarLot& lot, const Reservation& car, int stage);
/// Parks the stage's waiting car, if there is one and room for it. The lot asks every frame.
void parkWaitingCar(CarLot& lot, int stage);

}  // namespace fennimore
