#include "parking/popups/Confetti.h"

#include <fmt/core.h>

#include "core/screen/effects/Particles.h"

namespace fennimore {

void fireConfetti(Node& popup) {
    constexpr int kKinds = 6;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const std::string file = fmt::format("ComParticleLeft{}.plist", kind);
        const ParticleOptions options{.stopped = kind == 2 || kind == 4, .zOrder = 50, .fewer = 10};
        AddParticle(popup, file, {-10, -10}, options);
        // The mirror turns the left cannon's aim and gravity into the right one's.
        AddParticle(popup, file, {kWindow.width + 10, -10}, options)->setScale(-1, 1);
    }
}

}  // namespace fennimore
