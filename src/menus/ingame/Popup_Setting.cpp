/*
 * Builds the switches, buttons and links on the frame's panel and routes each tap to the one
 * element it hits. A switch's state lives in globals as 0 or 1; flip changes that and the picture
 * together, and onTap then passes the result on to the audio or the store. Web pages and the
 * sign-in caption follow after a delay, through timers.
 */
#include "menus/ingame/Popup_Setting.h"

#include "core/Settings.h"
#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "engine/platform/Shell.h"
#include "menus/ingame/Toggle.h"

namespace fennimore {
namespace {

// The music's volume when switched off is a trace above zero, whereas effects go to 0.
constexpr float kMutedMusic = 0.0001f;

/// Returns whether it is now on.
bool flip(int& setting, Toggle& toggle) {
    // Any value but 0 becomes 0, so the setting is always 0 or 1 afterwards.
    setting = setting == 0 ? 1 : 0;
    toggle.show(setting == 1);
    return setting == 1;
}

Label* addCaption(Sprite& button, std::string_view text) {
    Label* caption = LabelCreate(
        button, text,
        {.at = {193, 49}, .size = 38, .box = {206, 0}, .color = {117, 69, 14}, .font = kTitleFont});
    caption->setShadow(kBlack, {1, 1});
    return caption;
}

}  // namespace

bool Popup_Setting::init() {
    beginScreen("Zelvorar : Popup_Setting", Touches::Swallow);
    buildFrame("Setting", Look::FullScreen);
    buildToggles();
    buildButtons();
    buildLinks();
    return true;
}

void Popup_Setting::buildToggles() {
    const auto addToggle = [this](const Toggle::Layout& layout, int setting) {
        return panel().add<Toggle>(layout, setting == 1);
    };
    music_ = addToggle({"Music", "Setting_MusicIcon.png", {141, 808}}, globals.music);
    sound_ = addToggle({"Sound", "Setting_SoundIcon.png", {492, 808}}, globals.effects);
    notification_ =
        addToggle({"Notification", "Setting_NotificationIcon.png", {315, 676}, 370}, globals.Notification);
}

void Popup_Setting::buildButtons() {
    moreApps_ = createSprite(panel(), "Setting_MoreApButton.png", {167, 519});
    addCaption(*moreApps_, "More Apps Ad");
    rateUs_ = createSprite(panel(), "Setting_RateUsButton.png", {483, 519});
    addCaption(*rateUs_, "Rate Us");
    // Built out of sight and left out of ShowPopup's list, yet it must exist, since onTap and
    // showSignInState use it and its caption.
    signIn_ = createSprite(panel(), "Setting_SignINButton.png", kHiddenPosition);
    signInCaption_ = addCaption(*signIn_, "Sign In");
    // Needs signInCaption_, so it comes last; it replaces the text just given.
    showSignInState();
}

void Popup_Setting::buildLinks() {
    const auto addWords = [this](std::string_view text, float x) {
        return LabelCreate(panel(), text, {.at = {x, 180}, .size = 30, .box = {304, 0}});
    };
    privacy_ = addWords("Privacy Policy", 132);
    privacy_->setUnderlined();
    and_ = addWords("and", 288);
    terms_ = addWords("Terms of Services", 472);
    terms_->setUnderlined();
}

void Popup_Setting::ShowPopup() {
    PopupFrame::ShowPopup();
    popIn({music_, sound_, notification_, moreApps_, rateUs_, nullptr, privacy_, terms_, and_});
}

void Popup_Setting::onTap(const Touch& touch) {
    // A busy element is passed over before press is tried. The chain below stops at the first hit,
    // so one tap never sets off two elements.
    const auto pressed = [&](Node* element) { return !element->isBusy() && press(element, touch); };
    if (pressed(music_)) {
        // flip runs first, so the volume follows the new state: from 0 the setting becomes 1 and
        // the volume 1.
        audio().setMusicVolume(flip(globals.music, *music_) ? 1 : kMutedMusic);
    } else if (pressed(sound_)) {
        audio().setEffectsVolume(flip(globals.effects, *sound_) ? 1 : 0);
    } else if (pressed(notification_)) {
        store().save(keys::notification, flip(globals.Notification, *notification_) ? 1 : 0);
    } else if (pressed(moreApps_)) {
        openPage(settings().urls.developerPage);
    } else if (pressed(rateUs_)) {
        openPage(settings().urls.storePage);
    } else if (pressed(privacy_) || pressed(terms_)) {
        openPage(settings().urls.privacyPolicy);
    } else if (pressed(signIn_)) {
        signInOrOut();
    }
}

void Popup_Setting::openPage(std::string url) {
    // The timer fires after this call has returned, so the lambda takes the address over instead
    // of referring to the parameter.
    backdrop().run(after(0.6f, [url = std::move(url)] { shell().openUrl(url); }));
}

void Popup_Setting::signInOrOut() {
    if (globals.isSignIn) {
        demoClass::signOut();
    } else {
        demoClass::signIn();
    }
    // Neither call returns an outcome, so the caption is read afresh from globals two seconds
    // later; a change that comes after that isn't shown until the next refresh.
    run(after(2, [this] { showSignInState(); }));
}

void Popup_Setting::showSignInState() {
    // The caption names what a tap will do, not the present state: signed in gives "SignOut".
    signInCaption_->setText(MultiLanguage(globals.isSignIn ? "SignOut" : "SignIn"));
}

}  // namespace fennimore
