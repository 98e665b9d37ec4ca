// Audio on the sound card, through SDL_mixer. Without a device it warns once and stays silent.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/platform/Worker.h"

namespace fennimore {

class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void stopMusic() override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    /// Waits until every command given before has been carried out on the device.
    void finish();

private:
    class Mixer;

    void startMusic(const Sound& sound) override;
    void startEffect(EffectId id, const Sound& sound, bool loop) override;
    void applyVolumes() override;

    /// The mixer is worked from a thread of its own, so that decoding never holds up a frame.
    template <class... Args>
    void send(void (Mixer::*command)(Args...), std::remove_cvref_t<Args>... arguments);

    std::unique_ptr<Mixer> mixer_;
    Worker worker_;
};

}  // namespace fennimore
