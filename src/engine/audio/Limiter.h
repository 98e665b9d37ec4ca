// Keeps the mixed output under full scale however many sounds play at once, so that a busy moment is turned
// down for a while instead of clipping.
#pragma once

#include <span>

namespace fennimore {

class Limiter {
public:
    /// -1 dBFS: room for the ripple of a later conversion.
    static constexpr float kCeiling = 0.891f;
    /// How long the gain takes to recover most of the way, in seconds.
    static constexpr float kRelease = 0.15f;

    /// Left and right in turn, changed in place. The gain falls at once on a peak, so none passes.
    void apply(std::span<float> samples);

    float gain() const { return gain_; }

private:
    float gain_ = 1;
};

}  // namespace fennimore
