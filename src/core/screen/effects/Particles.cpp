/*
 * Adds particle systems to a node and times them with actions. One function creates and places
 * each system, and the others add sounds, delays and the star's flight on top of it.
 */
#include "core/screen/effects/Particles.h"

#include "core/screen/Factories.h"
#include "core/screen/effects/Sounds.h"
#include "engine/actions/Actions.h"

namespace fennimore {

ParticleSystem* AddParticle(Node& parent, std::string_view file, Vec2 position,
                            const ParticleOptions& options) {
    ParticleSystem* system =
        parent.addChild(std::make_unique<ParticleSystem>(file, options.fewer), options.zOrder);
    system->setPosition(position);
    if (options.autoRemove) system->removeWhenFinished();
    if (options.stopped) system->stop();
    return system;
}

void PlayParticleToolComplete(Node& parent, Vec2 position, bool withSound) {
    if (withSound) audio().playEffect("PARTICLE 1.mp3");
    AddParticle(parent, "ToolApplyParticle.plist", position, {.autoRemove = true, .zOrder = 100000});
}

// Created stopped and restarted by its own timer, so the wait ends with the system if that is
// removed early.
void ItemUnLockParticle(Node& parent, Vec2 position, float delaySeconds) {
    ParticleSystem* system =
        AddParticle(parent, "Prtcl_ItemUnlock.plist", position, {.stopped = true, .zOrder = 50});
    system->run(after(delaySeconds, [system] { system->restart(); }));
}

// After the delay the star spins up for 1 s, rests 0.1 s, flies for 0.5 s and rests 0.1 s again,
// so the target is revealed 1.7 s after the star appears. The delay runs on the parent, and
// stopping the parent's actions during it cancels the star; from then on the star runs its own
// sequence.
void Star_Particle(Node& parent, float delaySeconds, Vec2 start, Vec2 end, Node& target, int zOrder) {
    const auto reveal = [&target] {
        target.setVisible(true);
        target.setScale(1);
        Appriciation();
        PlayParticleToolComplete(target, target.centre(), true);
    };
    parent.run(after(delaySeconds, [&parent, start, end, zOrder, reveal] {
        AddParticle(parent, "ToolCompleteHeart.plist", start, {.autoRemove = true, .zOrder = zOrder});
        audio().playEffect("tool complete heart.mp3");
        Sprite* star = createSprite(parent, "Common_Star.png", start, zOrder, From::File);
        star->setScale(0.1f);
        star->run(sequence(together(rotateBy(1, 720), scaleTo(1, 0.6f)), delay(0.1f),
                           together(moveTo(0.5f, end), rotateBy(0.5f, 360), scaleTo(0.5f, 0.1f)), delay(0.1f),
                           call(reveal), removeSelf()));
    }));
}

}  // namespace fennimore
