// The engine's services exist once each. Whoever owns one (the Engine, or a test that needs no more
// than a store) makes it the current one for as long as it lives.
#pragma once

#include <cassert>

namespace fennimore {

template <class Self>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return current_ != nullptr; }
    static Self& current() {
        assert(exists());
        return *static_cast<Self*>(current_);
    }

protected:
    Service() : previous_(current_) { current_ = this; }
    ~Service() { current_ = previous_; }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

}  // namespace fennimore
