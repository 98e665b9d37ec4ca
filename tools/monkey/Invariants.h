// What must hold of the game between any two inputs, whatever they were.
#pragma once

#include <array>
#include <stdexcept>

#include "core/state/Terms.h"

namespace fennimore {

class Car_PlayArea1;

struct BrokenPromise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Invariants {
public:
    /// Throws BrokenPromise. It must be called after every input, since it follows cars onto the track.
    void check();

private:
    /// A car earns what its level did when it went out, whatever track is bought later.
    struct Racer {
        int block = 0;
        Coins score = 0;
    };

    void checkEarnings(const Car_PlayArea1& area);

    int stage_ = 0;
    std::array<Racer, kLaneCount> racers_{};
};

}  // namespace fennimore
