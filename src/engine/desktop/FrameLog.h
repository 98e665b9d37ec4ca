// With FENNIMORE_DEBUG set, a line for each frame that reached the screen late, saying where its time
// went, and every ten seconds the spread of frame times: a hitch shows without a tracer.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineWork.h"

namespace fennimore {

class FrameLog {
public:
    using Time = std::chrono::steady_clock::time_point;
    enum class Part { Input, Steps, Draw, Present };

    /// A frame that comes this much after the one before is reported.
    static constexpr double kLateMs = 25;
    static constexpr int kFramesASummary = 600;

    explicit FrameLog(bool on);

    /// The turn's work begins: the wait for it is over.
    void begin(Time now);
    void ended(Part part, Time now);
    /// The frame is on the screen.
    void shown(Time now, int steps);
    /// Nothing is shown for a while, on purpose.
    void rest() { lastShown_ = {}; }

private:
    void summarise();

    bool on_;
    std::optional<NamedWork::Listener> work_;  // only while on: else nothing would take the notes
    Time partStart_{};
    Time lastShown_{};
    std::array<double, 4> parts_{};  // milliseconds
    std::vector<double> intervals_;
};

}  // namespace fennimore
