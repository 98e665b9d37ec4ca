// The booster that runs the track by itself. It pays twice a second wherever it is, and again at every tap.
#pragma once

#include "playarea/Till.h"
#include "playarea/traffic/Vehicle.h"

namespace fennimore {

class MoneyTruck {
public:
    MoneyTruck(StageScreen& screen, const Course& course, Till& till);

    void start();
    void stop();
    void step();
    void onTouch(const Touch& touch);

private:
    bool isRunning() const { return sprite_->tag() > 0; }
    void pay();

    StageScreen& screen_;
    const Course& course_;
    Till& till_;
    Node* sprite_;
    Vehicle vehicle_;
    Coins lastPayout_ = 0;
};

}  // namespace fennimore
