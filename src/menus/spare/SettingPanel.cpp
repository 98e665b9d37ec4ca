/*
 * Plays a random spoken line after each stretch without a touch, and runs a button that freezes
 * the screen around it. The wait lives as an action on a separate node: a touch stops it, and the
 * end of the touch starts it again. A tap on the button pauses the host and locks touch and the
 * back key for 0.3 seconds.
 */
#include "menus/spare/SettingPanel.h"

#include "core/screen/Toolkit.h"
#include "engine/platform/Random.h"
#include "menus/spare/ParticleSetup.h"

namespace fennimore {
namespace {

constexpr float kIdleSeconds = 25;
constexpr std::array kIdleLines{
    "Hey, are you there_.mp3", "Come on, Let's play.mp3", "Are you sleeping or what_.mp3",
    "Hey! Start playing.mp3",  "Please come back.mp3",    "What are you waiting for_.mp3",
};

}  // namespace

bool SettingPanel::init() {
    beginScreen("Ostrovanta : SettingPanel", Touches::Share);
    particles_ = addChild(ParticleSetup::create(), 100);
    // Has no picture; it only carries the idle wait, which can then be stopped without touching
    // the panel's own actions.
    idleTimer_ = createSprite(*this, Picture{}, kWindowCentre);
    button_ = createSprite(*this, Picture{}, kHiddenPosition, 100);
    return true;
}

void SettingPanel::Start_Vocal() {
    // The first line comes after about 27 seconds: 2 here, then the 25 of the loop.
    idleTimer_->run(after(2, [this] { startIdleVocal(*idleTimer_); }));
}

void SettingPanel::startIdleVocal(Node& timer) {
    // Without this, every touch that ends would add one more loop and the lines would overlap.
    timer.stopAllActions();
    timer.run(forever(after(kIdleSeconds, [] { PlayVocal(kIdleLines[rng().below(kIdleLines.size())]); })));
}

bool SettingPanel::onTouchesBegan(const Touch& touch) {
    // Comes before the tests, so a touch anywhere stops the wait, even while the panel is hidden.
    idleTimer_->stopAllActions();
    if (!isVisible() || !isTapped(button_, touch)) return true;

    // Has to precede the run below, or it would cancel the action that gives touch and the back
    // key back.
    stopAllActions();
    audio().pauseAllEffects();
    pauseHost();
    TapSound();
    TapEffect(button_);
    DisableKeyBack();
    DisableTouch();
    run(after(0.3f, [this] {
        EnableKeyBack();
        EnableTouch();
    }));
    return false;
}

/// The parent and two generations below it, except the panel itself.
void SettingPanel::pauseHost() {
    parent()->setPaused(true);
    for (const auto& child : parent()->children()) {
        child->setPaused(true);
        for (const auto& grandchild : child->children()) grandchild->setPaused(true);
    }
    // The loop has just paused the panel too, as one of the parent's children.
    setPaused(false);
}

void SettingPanel::ShowSetting() {
    button_->setVisible(true);
}

void SettingPanel::HideSetting() {
    button_->setVisible(false);
}

void SettingPanel::ScaleEffect() {
    ScaleInOutEffect(button_);
}

void SettingPanel::ViewStart() {
    audio().stopAllEffects();
}

}  // namespace fennimore
