// What must hold of the game between any two inputs, whatever they were.
#pragma once

#include <stdexcept>

namespace fennimore {

class Car_PlayArea1;

struct BrokenPromise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Invariants {
public:
    /// Throws BrokenPromise. To be called after every input.
    void check();

private:
    void checkEarnings(const Car_PlayArea1& area);

    int stage_ = 0;
};

}  // namespace fennimore
