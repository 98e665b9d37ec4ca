// Audio on the sound card, through SDL_mixer. Without a device it warns once and stays silent.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/Mp3.h"
#include "engine/platform/Worker.h"

namespace fennimore {

class MixerAudio final : public Audio {
public:
    using Decoder = std::function<Samples(const std::string& path)>;

    /// `decode` runs on the mixer's threads; a test may hold it there.
    explicit MixerAudio(Decoder decode = decodeMp3);
    ~MixerAudio() override;

    void stopMusic() override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    /// Waits until every command given before has been carried out on the device, music decoded and all.
    void finish();

private:
    class Mixer;
    struct Clip;

    void startMusic(const Sound& sound) override;
    void startEffect(EffectId id, const Sound& sound, bool loop) override;
    void applyVolumes() override;

    /// The mixer is worked from a thread of its own, so that decoding never holds up a frame.
    template <class... Args>
    void send(void (Mixer::*command)(Args...), std::remove_cvref_t<Args>... arguments);

    Decoder decode_;
    std::unique_ptr<Mixer> mixer_;
    Worker worker_;
    /// A piece of music takes about a tenth of a second to decode: done here, it holds up no effect.
    Worker decoder_;
    std::shared_ptr<const Clip> decodedMusic_;  // the latest, on the decoder's thread alone
    /// Counts the music commands, so that a piece decoded after a later command is not played.
    std::atomic<unsigned> musicCommands_ = 0;
};

}  // namespace fennimore
