/*
 * Ticks the tasks of unpaused nodes, sorted by kind and then by serial number, and drops ended
 * ones at the start of the next tick.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace fennimore {
namespace {

unsigned long long nextSerial = 0;

}  // namespace

Task::Task(Node& owner, Kind kind) : owner_(owner), kind_(kind), serial_(nextSerial++) {}

void Task::end() {
    if (std::exchange(ended_, true)) return;
    std::erase_if(owner_.tasks_, [this](const auto& task) { return task.get() == this; });
}

void Scheduler::tick(double seconds) {
    std::erase_if(tasks_, [](const auto& task) { return task->ended_; });
    // New tasks wait in arrivals_ until here, so adding one during the loop below cannot
    // invalidate it.
    for (auto& task : arrivals_) {
        const auto order = [](const auto& each) { return std::pair(each->kind_, each->serial_); };
        const auto place = std::ranges::upper_bound(tasks_, order(task), {}, order);
        tasks_.insert(place, std::move(task));
    }
    arrivals_.clear();

    for (const auto& task : tasks_) {
        // Tested again because an earlier task in this round may have ended this one.
        if (!task->ended_ && !task->owner_.isPaused()) task->tick(seconds);
    }
}

}  // namespace fennimore
