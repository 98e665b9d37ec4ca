// Keeps the game at 60 steps a second, however often the screen is drawn.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/scene/Scheduler.h"

namespace fennimore {

class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    /// After a longer stall the game goes on from where it was instead of racing to catch up.
    static constexpr int kMostStepsAtOnce = 12;

    explicit FramePacer(Time start) : next_(start) {}

    Time nextStep() const { return next_; }

    /// How many steps have fallen due since the last call.
    int takeSteps(Time now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return static_cast<int>(std::min<long long>(due, kMostStepsAtOnce));
    }

private:
    Time next_;
};

}  // namespace fennimore
