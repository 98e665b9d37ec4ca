/*
 * Queues work from any thread and runs it on the one that calls deliver.
 */
#include "engine/platform/Mailbox.h"

namespace fennimore {

void Mailbox::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(work));
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        // Work runs unlocked and may itself post; that waits for the next call.
        due.swap(waiting_);
    }
    for (const auto& work : due) work();
}

}  // namespace fennimore
