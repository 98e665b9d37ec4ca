/*
 * Under one lock, work goes straight to the main thread's mailbox while a `Forwarding` lives, and
 * otherwise into a list that the next one empties.
 */
#include "app/HostInbox.h"

#include <utility>

namespace fennimore {

void HostInbox::post(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    if (mailbox_) {
        mailbox_->post(std::move(work));
    } else {
        waiting_.push_back(std::move(work));
    }
}

HostInbox::Forwarding::Forwarding(HostInbox& inbox) : inbox_(inbox) {
    const std::scoped_lock lock(inbox_.mutex_);
    inbox_.mailbox_ = &mainThread();
    // Handed over under the lock, so no newer post overtakes them.
    for (auto& work : std::exchange(inbox_.waiting_, {})) mainThread().post(std::move(work));
}

HostInbox::Forwarding::~Forwarding() {
    const std::scoped_lock lock(inbox_.mutex_);
    inbox_.mailbox_ = nullptr;
}

HostInbox& hostInbox() {
    static HostInbox inbox;
    return inbox;
}

}  // namespace fennimore
