// A car that a video has paid for, on its way into the lot. It is a child of the lot, because the player
// has to leave the shop to make room for it.
#pragma once

#include "engine/scene/Node.h"

namespace fennimore {

struct Reservation {
    int block;
    int level;
};

class CarDelivery : public Node {
public:
    CarDelivery(Reservation reservation, int stage);

    /// Takes up the car that was still waiting when the stage was last left.
    static void resume(Node& lot, int stage);

    /// Into the reserved block, or another when that was taken meanwhile. Every frame, until there is room.
    void tryToPark();

private:
    Reservation reservation_;
    int stage_;
};

}  // namespace fennimore
