// Runs what the nodes of the scene have asked for: first actions, then per-frame steps, then timers,
// each kind in the order it was asked for. What is asked for during a frame begins in the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"

namespace fennimore {

class Node;

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

class Task {
public:
    enum class Kind { Action, FrameStep, Timer };

    Task(Node& owner, Kind kind);
    virtual ~Task() = default;

    Kind kind() const { return kind_; }
    /// For good. The owner forgets the task; the scheduler keeps it alive until it is safe to drop.
    void end();

protected:
    virtual void tick(double seconds) = 0;

    Node& owner_;
    bool ended_ = false;

private:
    friend class Scheduler;

    Kind kind_;
    unsigned long long serial_;
};

class Scheduler : public Service<Scheduler> {
public:
    void add(std::shared_ptr<Task> task) { arrivals_.push_back(std::move(task)); }
    void tick(double seconds);

private:
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Task>> arrivals_;
};

}  // namespace fennimore
