// The monkey's own chance, apart from the game's: a replay without the monkey must roll the same game.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace fennimore {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int least, int most) {
        return least + static_cast<int>(generator_() % static_cast<std::uint32_t>(most - least + 1));
    }
    bool oneIn(int count) { return between(1, count) == 1; }
    /// There must be at least one.
    auto pick(const auto& items) { return items[between(0, static_cast<int>(std::size(items)) - 1)]; }

private:
    std::mt19937 generator_;
};

}  // namespace fennimore
