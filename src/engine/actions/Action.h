// An action is a value that describes what a node will do over time; `Node::run` sets it going.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace fennimore {

class Node;

/// Maps the share of time that has passed to the share of the way; 0 to 0 and 1 to 1.
using Ease = float (*)(float);

/// What an action's steps share while it runs.
struct Performance {
    Node& node;
    /// Turns true when a step's own callback stops the action; no later step may run then.
    const bool& stopped;
};

/// One kind of action. Derive through `StepOf`.
class Step {
public:
    /// The seconds that a finished step did not need; nothing while it goes on.
    using Leftover = std::optional<double>;

    virtual ~Step() = default;
    virtual std::unique_ptr<Step> clone() const = 0;

    /// Before the first `advance`, and again before each repetition.
    virtual void start(Node&) {}
    virtual Leftover advance(const Performance& performance, double seconds) = 0;
    /// Instead of finishing.
    virtual void interrupt() {}

    virtual void setEase(Ease) {}
    /// Whether it refuses to begin in the frame in which the step before it ended.
    virtual bool waitsForNextFrame() const { return false; }
};

template <class Self>
class StepOf : public Step {
public:
    std::unique_ptr<Step> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

class Action {
public:
    template <class Kind>
    requires std::is_base_of_v<Step, Kind> Action(Kind step)
        : step_(std::make_unique<Kind>(std::move(step))) {}

    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        step_.swap(other.step_);
        return *this;
    }
    ~Action() = default;

    Step* operator->() { return step_.get(); }
    const Step* operator->() const { return step_.get(); }

private:
    std::unique_ptr<Step> step_;
};

/// Measures off a duration in frames, so that 0.1 s is six of them however the floats were rounded.
class Stopwatch {
public:
    explicit Stopwatch(double duration) : duration_(duration) {}

    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    float share() const { return static_cast<float>(elapsed_ / duration_); }
    void restart(double elapsed = 0) { elapsed_ = elapsed; }

    Step::Leftover advance(double seconds) {
        constexpr double kSlack = 1e-5;
        elapsed_ += seconds;
        if (elapsed_ + kSlack < duration_) return std::nullopt;
        return elapsed_ > duration_ ? elapsed_ - duration_ : 0;
    }

private:
    double duration_;
    double elapsed_ = 0;
};

}  // namespace fennimore
