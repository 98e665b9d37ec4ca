// What a node runs: actions, timers and its per-frame step.
#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace fennimore {
namespace {

using Tasks = std::vector<std::shared_ptr<Task>>;

// Adapts an Action to the scheduler: the action starts at its first tick, not when it is handed to
// run().
class RunningAction : public Task {
public:
    static constexpr Kind kKind = Kind::Action;

    RunningAction(Node& owner, Action action, int tag)
        : Task(owner, kKind), action_(std::move(action)), tag_(tag) {}

    int tag() const { return tag_; }

    void interrupt() {
        // Ending comes first, so the owner's list no longer holds this task when the action's own
        // interrupt code runs. An action that never ticked was never started, and so is not
        // interrupted.
        end();
        if (started_) action_->interrupt();
    }

private:
    void tick(double seconds) override {
        if (!std::exchange(started_, true)) action_->start(owner_);
        if (action_->advance({owner_, ended_}, seconds)) end();
    }

    Action action_;
    int tag_;
    bool started_ = false;
};

class Timer : public Task {
public:
    static constexpr Kind kKind = Kind::Timer;

    Timer(Node& owner, std::string_view name, float interval, bool repeats, std::function<void()> function)
        : Task(owner, kKind),
          name_(name),
          watch_(interval),
          repeats_(repeats),
          function_(std::move(function)) {}

    const std::string& name() const { return name_; }
    void setInterval(float interval) { watch_.setDuration(interval); }

private:
    void tick(double seconds) override {
        const Step::Leftover leftover = watch_.advance(seconds);
        if (!leftover) return;
        // The overshoot goes into the next round, capped at this tick's length: a leftover of 0.05
        // after a tick of 0.02 passes on 0.02.
        watch_.restart(std::min(*leftover, seconds));
        // A one-shot timer leaves the owner's list before its callback runs, so the callback can
        // schedule the same name again and get a new timer.
        if (!repeats_) end();
        function_();
    }

    std::string name_;
    Stopwatch watch_;
    bool repeats_;
    std::function<void()> function_;
};

/// The first task of a kind that passes a test. The pointer keeps it alive while it is ended.
template <class T>
std::shared_ptr<T> find(const Tasks& tasks, auto passes) {
    // The kind is compared before the cast, which holds only while each kind belongs to a single
    // class.
    for (const auto& task : tasks) {
        if (task->kind() == T::kKind && passes(static_cast<const T&>(*task)))
            return std::static_pointer_cast<T>(task);
    }
    return nullptr;
}

template <class T>
std::shared_ptr<T> find(const Tasks& tasks) {
    return find<T>(tasks, [](const T&) { return true; });
}

std::shared_ptr<Timer> findTimer(const Tasks& tasks, std::string_view name) {
    return find<Timer>(tasks, [name](const Timer& timer) { return timer.name() == name; });
}

}  // namespace

class Node::FrameStep : public Task {
public:
    static constexpr Kind kKind = Kind::FrameStep;

    explicit FrameStep(Node& owner) : Task(owner, kKind) {}

private:
    void tick(double seconds) override { owner_.update(static_cast<float>(seconds)); }
};

// A node that has left drops the task silently. Outside a scene the task is only listed in tasks_,
// and the scheduler does not get it here.
void Node::begin(std::shared_ptr<Task> task) {
    if (hasLeft()) return;
    if (isInScene()) Scheduler::current().add(task);
    tasks_.push_back(std::move(task));
}

void Node::run(Action action, int tag) {
    begin(std::make_shared<RunningAction>(*this, std::move(action), tag));
}

// Searches afresh each round, because interrupt() erases from tasks_ and would upset an iteration
// over it.
void Node::stopAllActions() {
    while (const auto action = find<RunningAction>(tasks_)) action->interrupt();
}

// Only actions count; timers and the per-frame step do not make a node busy.
bool Node::isBusy() const {
    return std::ranges::find(tasks_, Task::Kind::Action, &Task::kind) != tasks_.end();
}

bool Node::isRunning(int actionTag) const {
    return find<RunningAction>(
               tasks_, [actionTag](const auto& action) { return action.tag() == actionTag; }) != nullptr;
}

// A second call changes nothing, so a node has at most one step listed.
void Node::scheduleUpdate() {
    if (!find<FrameStep>(tasks_)) begin(std::make_shared<FrameStep>(*this));
}

void Node::unscheduleUpdate() {
    if (const auto step = find<FrameStep>(tasks_)) step->end();
}

void Node::schedule(std::string_view name, float interval, std::function<void()> tick) {
    // A timer already listed under this name gets the new interval but keeps its old callback; the
    // `tick` passed here is dropped.
    if (const auto timer = findTimer(tasks_, name)) return timer->setInterval(interval);
    begin(std::make_shared<Timer>(*this, name, interval, true, std::move(tick)));
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> tick) {
    // As in schedule(), only the interval changes: a repeating timer of this name goes on
    // repeating.
    if (const auto timer = findTimer(tasks_, name)) return timer->setInterval(seconds);
    begin(std::make_shared<Timer>(*this, name, seconds, false, std::move(tick)));
}

bool Node::isScheduled(std::string_view name) const {
    return findTimer(tasks_, name) != nullptr;
}

void Node::unschedule(std::string_view name) {
    if (const auto timer = findTimer(tasks_, name)) timer->end();
}

// Actions are left running.
void Node::unscheduleAll() {
    unscheduleUpdate();
    while (const auto timer = find<Timer>(tasks_)) timer->end();
}

}  // namespace fennimore
