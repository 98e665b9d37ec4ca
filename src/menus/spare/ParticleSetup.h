// A layer that plays one of two celebrations, with its sound, some time after being asked.
#pragma once

#include "engine/scene/Layer.h"

namespace fennimore {

class ParticleSetup : public Layer {
public:
    static std::unique_ptr<ParticleSetup> create() { return std::make_unique<ParticleSetup>(); }
    static std::unique_ptr<Scene> scene();

    /// Streamers over the whole screen when `heart` is set, else a burst at the position.
    void ResetParticle(bool heart, Vec2 position, float delaySeconds);

private:
    void ResetTimer();

    bool heart_ = false;
    Vec2 burstAt_;
};

}  // namespace fennimore
