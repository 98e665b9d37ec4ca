// The one source of chance. Seeding it repeats a whole game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Service.h"

namespace fennimore {

class Random : public Service<Random> {
public:
    Random();  ///< seeded from the system's random device
    ~Random();

    void seed(std::uint32_t value);

    std::uint32_t next();
    /// `next()` modulo the count, which must be positive.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    /// `next()` as a fraction of 2^32, in single precision.
    float fraction() { return static_cast<float>(next()) * 0x1p-32f; }
    /// By hand, since std::shuffle may differ between libraries and a seed must repeat a game.
    template <class T, size_t Count>
    void shuffle(std::array<T, Count>& items) {
        for (size_t i = 0; i + 1 < Count; ++i) std::swap(items[i], items[i + next() % (Count - i)]);
    }

private:
    struct Generator;  // keeps <random> out of every screen
    std::unique_ptr<Generator> generator_;
};

inline Random& rng() {
    return Random::current();
}

}  // namespace fennimore
