/*
 * Shows a question with two answers over the current scene, along with ads, and carries out the
 * answer 0.4 seconds after the tap. A touch goes to press, which runs the wait as an action on the
 * popup, so the popup counts as busy and ignores further taps meanwhile. adShown_ decides who
 * hides the ads: quit does it itself, and otherwise the callback for leaving does.
 */
#include "menus/title/ExitPopup.h"

#include "core/Settings.h"
#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "engine/platform/Log.h"
#include "engine/platform/Shell.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainScreen.h"
#include "menus/Pausing.h"

namespace fennimore {
namespace {

constexpr std::string_view kFont = "Marker Felt.ttf";
/// Above whatever else the scene draws.
constexpr int kGlobalZOrder = 500;

// Hands back the node it raises, so it can wrap a creating call. Captions are raised as well as
// the buttons they sit on.
template <class T>
T* onTop(T* node) {
    node->setGlobalZOrder(kGlobalZOrder);
    return node;
}

Label* addCaption(Sprite& button, std::string_view text, float size) {
    Label* caption = onTop(createLabel(button, text, kFont, button.centre() + Vec2{0, 10}, size, 1));
    caption->setOutline(kBlack, 2);
    return caption;
}

Sprite* addButton(Node& card, Vec2 position) {
    return onTop(createSprite(card, "Exit_PopupBtn.png", position, From::File));
}

}  // namespace

bool ExitPopup::init() {
    demoClass::showBannerAd();
    beginScreen({}, Touches::Swallow);
    demoClass::Show_Small_Ad();
    whenLeaving([this] {
        // quit has already hidden the ads and cleared the flag, so they are not hidden twice.
        if (!adShown_) return;
        demoClass::Hide_Small_Ad();
        demoClass::hideBannerAd();
    });

    onTop(createSprite(*this, "Complete_PopupBg.png", kWindowCentre + Vec2{0, 40}, From::File));
    buildCard();
    return true;
}

void ExitPopup::buildCard() {
    auto* card = add<Layer>();
    // Everything on the card is placed in the card's own space. This shift and the scale below
    // bring it all into the window together, so the parts keep their distances when either
    // changes.
    card->setPosition({-680, -270});
    card->setScale(1.2f);
    onTop(createSprite(*card, "Exit_Popup.png", {884, 576}, From::File));

    yes_ = addButton(*card, {745, 520});
    addCaption(*yes_, "Yes", 40);
    no_ = addButton(*card, {1027, 520});
    addCaption(*no_, "No", 40);
    moreAds_ = addButton(*card, kHiddenPosition);
    addCaption(*moreAds_, "Free More Ads", 18)->fit({60, 100}, HAlign::Centre, VAlign::Top);

    onTop(createLabel(*card, "Are You Sure You Want To Exit?", kFont, {881, 600}, 30, 1))
        ->fit({400, 200}, HAlign::Centre, VAlign::Top);
}

bool ExitPopup::onTouchesBegan(const Touch& touch) {
    if (isBusy()) return true;  // an answer is on its way
    if (yes_->contains(touch)) {
        // Resumed before press plays its sound. The No branch leaves this to stay.
        audio().resumeAllEffects();
        press(yes_, [this] { quit(); });
    } else if (no_->contains(touch)) {
        press(no_, [this] { stay(); });
    } else if (moreAds_->contains(touch)) {
        press(moreAds_, [] { shell().openUrl(settings().urls.developerPage); });
    }
    // Touches that miss the buttons are claimed too, so they do not reach the screen below.
    return true;
}

void ExitPopup::onTouchesEnded(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    logDebug("{:f},{:f}", point.x, point.y);
}

void ExitPopup::press(Sprite* button, std::function<void()> answer) {
    TapEffect(button);
    TapButtonSound();
    run(after(0.4f, std::move(answer)));
}

void ExitPopup::quit() {
    setSwallowsTouches(false);
    pauseSurroundings(*this, false);
    // Cleared before the popup can leave, since the leaving callback reads it.
    adShown_ = false;
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    demoClass::hideBannerAd();
    // The cast gives null under any parent but the title screen, and then the program is not told
    // to quit.
    if (dynamic_cast<MainScreen*>(parent())) scenes().quit();
}

void ExitPopup::stay() {
    // Resumes while the popup is still attached to its surroundings; the removal has to be the
    // last step.
    ResumeAllActivity();
    removeFromParent();
}

void ExitPopup::PauseAllActivity() {
    audio().pauseAllEffects();
    pauseSurroundings(*this, true);
    // Comes last, so that the popup itself runs whatever the line above paused. A paused popup
    // could not deliver the answer that press has put off.
    pauseRecursive(*this, false);
}

void ExitPopup::ResumeAllActivity() {
    audio().resumeAllEffects();
    pauseSurroundings(*this, false);
}

void ExitPopup::Tap_Sound() {
    audio().playEffect("Other button.mp3");
}

}  // namespace fennimore
