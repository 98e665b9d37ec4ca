/*
 * Draws 32-bit numbers from a Mersenne Twister, whose sequence for a given seed is fixed by the
 * C++ standard.
 */
#include "engine/platform/Random.h"

#include <random>

namespace fennimore {

struct Random::Generator : std::mt19937 {};

Random::Random() : generator_(std::make_unique<Generator>()) {
    seed(std::random_device{}());
}

// Defined here, where Generator is complete and can be deleted.
Random::~Random() = default;

void Random::seed(std::uint32_t value) {
    generator_->seed(value);
}

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>((*generator_)());
}

}  // namespace fennimore
