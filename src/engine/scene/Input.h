// Hands the one finger and the back key to the responders of the running scene.
#pragma once

#include <vector>

#include "engine/Service.h"
#include "engine/scene/Layer.h"

namespace fennimore {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Input : public Service<Input> {
public:
    void touch(TouchPhase phase, Vec2 location);
    void backKey();

    bool isLocked() const { return locks_ > 0; }
    /// Cancels the touch for claimants that have left the scene, before they are destroyed.
    void dismissDeparted();

private:
    friend class InputLock;

    void begin();
    void finish(void (Responder::*handler)(const Touch&));

    Touch touch_;
    std::vector<Responder*> claimants_;
    int locks_ = 0;
};

inline Input& input() {
    return Input::current();
}

/// While any lock lives, no touch begins and no key arrives. Nobody can lift another's lock.
class InputLock {
public:
    InputLock() { ++input().locks_; }
    ~InputLock() { --input().locks_; }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
};

}  // namespace fennimore
