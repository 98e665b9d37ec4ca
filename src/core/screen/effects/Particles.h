// The bursts that mark rewards and completions.
#pragma once

#include "engine/effects/ParticleSystem.h"

namespace fennimore {

struct ParticleOptions {
    bool stopped = false;  ///< until `restart`
    bool autoRemove = false;
    int zOrder = 0;
    /// Particles less than the file's burst, at each start.
    int fewer = 0;
};

ParticleSystem* AddParticle(Node& parent, std::string_view file, Vec2 position,
                            const ParticleOptions& options = {});

void PlayParticleToolComplete(Node& parent, Vec2 position, bool withSound);
void ItemUnLockParticle(Node& parent, Vec2 position, float delaySeconds);
/// A star spins up at `start`, flies to `end` and there reveals the target, which must outlive it.
void Star_Particle(Node& parent, float delaySeconds, Vec2 start, Vec2 end, Node& target, int zOrder);

}  // namespace fennimore
