/*
 * Keeps samples within the ceiling by scaling the speakers of each frame with one shared gain,
 * which carries over between calls.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mp3.h"

namespace fennimore {

void Limiter::apply(std::span<float> samples) {
    static const float recovery = 1 - std::exp(-1 / (kRelease * kSampleRate));
    for (std::size_t frame = 0; frame + kSpeakers <= samples.size(); frame += kSpeakers) {
        const auto both = samples.subspan(frame, kSpeakers);
        const float peak = std::ranges::max(both, {}, [](float sample) { return std::abs(sample); });
        const float allowed = std::abs(peak) > kCeiling ? kCeiling / std::abs(peak) : 1;
        // Drops at once to what a peak allows, but climbs back by a fraction of the gap per frame,
        // so the level does not jump up.
        gain_ = allowed < gain_ ? allowed : gain_ + (allowed - gain_) * recovery;
        // The clamp only takes up the rounding of the gain.
        for (float& sample : both) sample = std::clamp(sample * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace fennimore
