// How a car that a video has paid for gets into the lot, which may have filled up during the video. The
// car then waits in the save, since the player has to leave the shop to make room for it.
#pragma once

namespace fennimore {

class CarLot;

struct Reservation {
    int block;
    int level;
};

/// Into the reserved block, or into another when that was taken meanwhile; with none free the car waits.
void deliverCar(CarLot& lot, Reservation reservation, int stage);
/// Parks the stage's waiting car, if there is one and room for it. The lot asks every frame.
void parkWaitingCar(CarLot& lot, int stage);

}  // namespace fennimore
