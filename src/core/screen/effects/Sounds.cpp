/*
 * Plays the shared sounds, some picked at random from fixed lists. Voice and effects each have a
 * channel whose last sound is remembered in the globals, so that the next one can stop it;
 * sparkles and exit sounds use no channel and may overlap.
 */
#include "core/screen/effects/Sounds.h"

#include <array>

#include "core/Globals.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

constexpr std::array kPraise{"Bravo.mp3",     "Amazing.mp3",  "Awesome.mp3",   "Cool.mp3",
                             "Excellent.mp3", "Fabulous.mp3", "Fantastic.mp3", "Great.mp3"};
constexpr std::array kDismay{"Aa..aa!!.mp3", "It's not right.mp3", "Its different.mp3", "Oops!.mp3",
                             "Not that one!.mp3"};
constexpr std::array kSparkles{"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"};

const char* anyOf(const auto& files) {
    return files[rng().next() % files.size()];
}

// `channel` is a reference, so the new id replaces the stopped one for the next call.
void playOn(EffectId& channel, std::string_view file) {
    audio().stopEffect(channel);
    channel = audio().playEffect(file);
}

}  // namespace

void PlayBackGroundMusic(std::string_view file) {
    audio().stopMusic();
    audio().playMusic(file);
}

void PlayVocal(std::string_view file) {
    playOn(globals.TagVocal, file);
}

void PlaySFX(std::string_view file) {
    playOn(globals.TagSFX, file);
}

void Appriciation() {
    PlayVocal(anyOf(kPraise));
}

void WrongAppriciation() {
    PlayVocal(anyOf(kDismay));
}

void PlaySparkle() {
    audio().playEffect(anyOf(kSparkles));
}

void CommonExitSoundDelay(float seconds) {
    // The timer belongs to the running scene and goes with it. With no scene running, nothing is
    // played.
    if (Scene* scene = scenes().running())
        scene->run(after(seconds, [] { audio().playEffect("object exit.mp3"); }));
}

// Other values do nothing.
void setSoundEffectPauseResume(int action) {
    if (action == 1) audio().pauseAllEffects();
    if (action == 2) audio().resumeAllEffects();
    if (action == 3) audio().stopAllEffects();
}

}  // namespace fennimore
