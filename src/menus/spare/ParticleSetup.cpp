/*
 * Waits out a delay, then plays one sound and adds one particle effect to this layer.
 */
#include "menus/spare/ParticleSetup.h"

#include "core/screen/effects/Particles.h"
#include "engine/audio/Audio.h"

namespace fennimore {

std::unique_ptr<Scene> ParticleSetup::scene() {
    auto scene = std::make_unique<Scene>();
    scene->addChild(create());
    return scene;
}

void ParticleSetup::ResetParticle(bool heart, Vec2 position, float delaySeconds) {
    heart_ = heart;
    burstAt_ = position;
    // The timer reads the members when it fires, so a later request made while one is pending also
    // changes what the pending one shows.
    scheduleOnce("ResetTimer", delaySeconds, [this] { ResetTimer(); });
}

void ParticleSetup::ResetTimer() {
    if (heart_) {
        audio().playEffect("level complete heart.mp3");
        // Starts 50 units beyond the window's height, so the streamers enter from outside it.
        AddParticle(*this, "RibinParticle.plist", {kWindowCentre.x, kWindow.height + 50}, {.zOrder = 9990});
    } else {
        audio().playEffect("PARTICLE 1.mp3");
        AddParticle(*this, "ToolApplyParticle.plist", burstAt_, {.zOrder = 10000});
    }
}

}  // namespace fennimore
