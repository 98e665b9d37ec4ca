// How other threads get work done on the main thread. The engine delivers before every frame, and
// also while it is paused.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/Service.h"

namespace fennimore {

class Mailbox : public Service<Mailbox> {
public:
    /// From any thread.
    void post(std::function<void()> work);
    /// Runs what has been posted so far, in order.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

inline Mailbox& mainThread() {
    return Mailbox::current();
}

}  // namespace fennimore
