// One track slot, and the car that runs on it.
#pragma once

#include "playarea/Till.h"
#include "playarea/traffic/Vehicle.h"

namespace fennimore {

class CarSprite;
class MotionStreak;

class Lane {
public:
    Lane(Node& area, const Course& course, int slot);

    /// The parking block of its car; 0 while it is free.
    int block() const;
    bool isFree() const { return block() == 0; }
    /// What its level earns now, so that a track bought while it runs raises it at once; 0 while free.
    Coins scorePerSecond() const;

    void take(int block, int level);
    void release();
    /// For the next screen of the stage to put its car back there.
    void savePlace() const;
    void changeCarLight(int level);

    /// One frame of an occupied lane.
    void step(Till& till, bool doubleSpeed);

private:
    int speedOf(int level) const;
    void pay(Till& till);

    const Course& course_;
    int slot_;
    MotionStreak* streak_;
    CarSprite* car_;
    Vehicle vehicle_;
    int level_ = 0;
    int speed_ = 0;
};

}  // namespace fennimore
