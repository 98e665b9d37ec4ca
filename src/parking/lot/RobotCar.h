// The robot car that crosses the lot once a minute. Catching it opens the gift shop.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class RobotCar : public Sprite {
public:
    RobotCar();

    /// The first pass comes a minute from now.
    void schedulePasses();
    /// It vanishes, and does not pass again until it is told to.
    void catchIt();

private:
    void robotCarMove();
    void waitOutOfSight();

    Sprite* hand_;
};

}  // namespace fennimore
