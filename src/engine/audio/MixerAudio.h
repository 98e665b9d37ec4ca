// Audio on the sound card, through SDL_mixer. Without a device it warns once and stays silent.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/MusicStream.h"
#include "engine/platform/Worker.h"

namespace fennimore {

class MixerAudio final : public Audio {
public:
    using Decoder = std::function<Samples(const std::string& path)>;

    /// Effects are decoded whole by `decode`, on the mixer's thread; music is read by `open` as it plays.
    explicit MixerAudio(Decoder decode = decodeMp3, MusicStream::Open open = openMusic);
    ~MixerAudio() override;

    void stopMusic() override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    /// Waits until every command given before has been carried out on the device, and the music begun.
    void finish();
    /// Waits as `finish` does, then gives the file of the music that plays, or "" for none.
    std::string music();

    static Mp3Reader openMusic(const std::string& path) { return Mp3Reader(path); }

private:
    class Mixer;

    void startMusic(const Sound& sound) override;
    void startEffect(EffectId id, const Sound& sound, bool loop) override;
    void applyVolumes() override;

    /// The mixer is worked from a thread of its own, so that decoding never holds up a frame.
    template <class... Args>
    void send(void (Mixer::*command)(Args...), std::remove_cvref_t<Args>... arguments);

    Decoder decode_;
    MusicStream::Open open_;
    std::unique_ptr<Mixer> mixer_;
    Worker worker_;
};

}  // namespace fennimore
