/*
 * Replaces the loop whose handle lies in globals, choosing the new one by the open view. A flag
 * lets resume be called every frame without restarting the sound.
 */
#include "parking/hud/CarSound.h"

#include "core/Globals.h"
#include "core/state/Lanes.h"
#include "engine/audio/Audio.h"

namespace fennimore {

void restartCarSound(int stage) {
    audio().stopEffect(globals.Snd_CarIdle);
    if (globals.ISParkingViewOpen) {
        globals.Snd_CarIdle = audio().playEffect("car run on main track.mp3", true);
    } else if (getTotalRunningCarInStage(stage) > 0) {
        globals.Snd_CarIdle = audio().playEffect("car run on selling track.mp3", true);
    }
}

void CarSound::resume(int stage) {
    if (resumed_) return;
    restartCarSound(stage);
    resumed_ = true;
}

// Once the flag is down, a loop started elsewhere plays on.
void CarSound::mute() {
    if (resumed_) stop();
}

void CarSound::stop() {
    audio().stopEffect(globals.Snd_CarIdle);
    resumed_ = false;
}

}  // namespace fennimore
