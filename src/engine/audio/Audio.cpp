/*
 * Resolves sound names to files for the backend, numbers the effects, and keeps the volumes within
 * 0 to 1 before the backend applies them.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/assets/Files.h"

namespace fennimore {

std::optional<Audio::Sound> Audio::find(std::string_view file) {
    if (file.empty() || file == " ") return std::nullopt;
    Sound sound{.name = std::string(file), .path = files().fullPath(file)};
    if (!sound.path) files().reportMissing(file);
    return sound;
}

void Audio::playMusic(std::string_view file) {
    stopMusic();
    if (const auto sound = find(file)) startMusic(*sound);
}

EffectId Audio::playEffect(std::string_view file, bool loop) {
    const auto sound = find(file);
    if (!sound) return 0;
    // Counted up before use, so the first id is 1. A missing file still gets an id; only silence
    // returns 0.
    startEffect(++lastId_, *sound, loop);
    return lastId_;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

}  // namespace fennimore
