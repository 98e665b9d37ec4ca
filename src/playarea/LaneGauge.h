// The column beside the track that lights a cell for each running car.
#pragma once

#include "core/state/Terms.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;

class LaneGauge : public Sprite {
public:
    LaneGauge();

    void showCount(int runningCars, int openLanes);

private:
    std::array<Node*, kLaneCount> cells_{};
    Label* label_;
};

}  // namespace fennimore
