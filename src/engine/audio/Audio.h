// One looping piece of music and any number of effects. A backend does the playing; this class finds
// the files and hands out the ids.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Service.h"

namespace fennimore {

/// Names one playing of an effect. Ids are never reused, and 0 names none.
using EffectId = unsigned;

class Audio : public Service<Audio> {
public:
    virtual ~Audio() = default;

    /// Looped, in place of the music before it.
    void playMusic(std::string_view file);
    virtual void stopMusic() = 0;

    /// The names "" and " " stand for silence.
    EffectId playEffect(std::string_view file, bool loop = false);
    /// An effect that has ended is ignored.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    /// Volumes run from 0 to 1 and also reach what is already playing.
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

protected:
    struct Sound {
        std::string name;
        std::optional<std::string> path;  // none for a missing file, which has been reported
    };

    virtual void startMusic(const Sound& sound) = 0;
    virtual void startEffect(EffectId id, const Sound& sound, bool loop) = 0;
    virtual void applyVolumes() {}

private:
    static std::optional<Sound> find(std::string_view file);

    EffectId lastId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace fennimore
