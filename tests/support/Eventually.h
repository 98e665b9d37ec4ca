// Waiting for another thread or process.
#pragma once

#include <chrono>
#include <thread>

namespace fennimore {

/// Asks until `happened` says yes. It gives up only so that a broken test ends.
[[nodiscard]] bool eventually(auto happened) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!happened()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace fennimore
