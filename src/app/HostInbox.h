// Where the host's callbacks wait for the main thread. Unlike the engine's mailbox it lasts as long as
// the library, because a host may call before the game has started and after it has ended.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/platform/Mailbox.h"

namespace fennimore {

class HostInbox {
public:
    /// From any thread. The order of posting is kept.
    void post(std::function<void()> work);

    /// While one lives, what has waited and all that follows goes to the current mailbox.
    class Forwarding {
    public:
        explicit Forwarding(HostInbox& inbox);
        ~Forwarding();
        Forwarding(const Forwarding&) = delete;
        Forwarding& operator=(const Forwarding&) = delete;

    private:
        HostInbox& inbox_;
    };

private:
    std::mutex mutex_;
    Mailbox* mailbox_ = nullptr;
    std::vector<std::function<void()>> waiting_;
};

HostInbox& hostInbox();

}  // namespace fennimore
