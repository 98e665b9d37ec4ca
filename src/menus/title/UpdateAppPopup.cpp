/*
 * Drops a card with two buttons into view over a dimmed screen and acts on the one tapped. Both
 * answers end the same way, with the popup removed after 0.4 seconds; one of them opens the store
 * page first. Nothing about the answer is saved here.
 */
#include "menus/title/UpdateAppPopup.h"

#include "core/Settings.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/CustomActions.h"
#include "engine/platform/Shell.h"

namespace fennimore {
namespace {

// Shared by the dimming picture and the card.
constexpr int kZOrder = 1010;
constexpr int kDimTag = 220;
constexpr int kCardTag = 2373;

/// In English and in its own font, whatever the language.
Label* addText(Node& parent, std::string text, Vec2 position, float size, int zOrder) {
    auto* label = parent.addChild(
        std::make_unique<Label>(std::move(text), fonts().file("CevicheOne-Regular.otf"), size), zOrder);
    label->setPosition(position);
    return label;
}

Sprite* addButton(Node& card, std::string caption, Vec2 position) {
    Sprite* button = createSprite(card, "UpdateAppbtn.png", position, From::File);
    addText(*button, std::move(caption), button->centre(), 30, 1)->setTextColor(kBlack);
    return button;
}

}  // namespace

bool UpdateAppPopup::init() {
    beginScreen("Ostrovanta : UpdateAppPopup", Touches::Swallow);
    Create_PlayArea();
    return true;
}

void UpdateAppPopup::Create_PlayArea() {
    Sprite* dim = createSprite(*this, "Complete_PopupBg.png", {512, 384}, kZOrder, From::File);
    dim->setTag(kDimTag);
    dim->setOpacity(150);
    dim->setScale(2);

    auto* card = addChild(std::make_unique<Layer>(), kZOrder, kCardTag);
    // Starts 1500 units away from its resting place at {0, 0}, then slides there in one second.
    card->setPosition({0, 1500});
    card->run(sequence(delay(0.1f), moveTo(1, {0, 0})));
    // Waits the same 0.1 seconds as the card, so sound and slide begin together.
    run(sequence(delay(0.1f), SoundAction::create("fail sparkle.mp3", 2.48f, 0)));

    createSprite(*card, "Common_Popup1.png", {322, 624}, From::File);
    update_ = addButton(*card, "Update", {461, 493});
    nope_ = addButton(*card, "Nope!", {178, 493});
    // Z-order 100 keeps the message above the card's picture.
    addText(*card, "New Version Of The App Is Available, Please Update The App From Store!", {321, 650}, 35,
            100)
        ->fit({400, 400});
}

bool UpdateAppPopup::onTouchesBegan(const Touch& touch) {
    const bool wantsUpdate = update_->contains(touch);
    // A touch that misses both buttons changes nothing, but is still claimed and so kept from the
    // screen below.
    if (!wantsUpdate && !nope_->contains(touch)) return true;

    TapSound();
    TapEffect(wantsUpdate ? update_ : nope_);
    beginClosing();
    // The choice is captured by value, as the local is gone when the wait ends. The action runs on
    // the popup itself.
    run(after(0.4f, [this, wantsUpdate] {
        if (wantsUpdate) shell().openUrl(settings().urls.storePage);
        // Has to stay last: the popup should not be used once it has left its parent.
        removeFromParent();
    }));
    return true;
}

}  // namespace fennimore
