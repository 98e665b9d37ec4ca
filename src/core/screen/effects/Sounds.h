// The sounds that screens share. None of these asks whether sound is switched on: the switches are
// volumes.
#pragma once

#include <string_view>

#include "engine/audio/Audio.h"

namespace fennimore {

inline void TapSound() {
    audio().playEffect("ui button open.mp3");
}
inline void TapButtonSound() {
    audio().playEffect("ui tap.mp3");
}
inline void PopupOpenSound() {
    audio().playEffect("window pop up open.mp3");
}
inline void PopupCloseSound() {
    audio().playEffect("window pop up close.mp3");
}
inline void PutSound() {
    audio().playEffect("put sound.mp3");
}
inline void ToolEntrySound() {
    audio().playEffect("tool entry.mp3");
}
inline void PopupItemSound() {
    audio().playEffect("level popup tool pop.mp3");
}
inline void PopupObjectEntryEffectSFX() {
    audio().playEffect("popup open  (sub).mp3");
}

/// Starts over, also when it is the music that is playing.
void PlayBackGroundMusic(std::string_view file);

/// Each of these two channels plays one sound at a time; the newest wins.
void PlayVocal(std::string_view file);
void PlaySFX(std::string_view file);

/// A word of praise, or of dismay, on the voice channel.
void Appriciation();
void WrongAppriciation();
void PlaySparkle();

/// Not played when the scene is replaced first.
void CommonExitSoundDelay(float seconds);
/// 1 pauses, 2 resumes and 3 stops all effects.
void setSoundEffectPauseResume(int action);

}  // namespace fennimore
