/*
 * Draws a switch in one of two looks, kOn and kOff, which hold all that differs between them. The
 * constructor builds the children in the off look and show then swaps picture, positions, text and
 * outline. The switch doesn't remember its state; the caller keeps it.
 */
#include "menus/ingame/Toggle.h"

#include "core/screen/Factories.h"

namespace fennimore {
namespace {

struct Look {
    std::string_view picture;
    std::string_view text;
    // Handle and label change sides, so each look has its own place for both.
    Vec2 handle;
    Vec2 label;
    Color outline;
};

constexpr Look kOn{"Setting_CommonButton_ON.png", "ON", {140, 34}, {51, 34}, {20, 90, 50, 255}};
constexpr Look kOff{"Setting_CommonButton_OFF.png", "OFF", {43, 34}, {127, 34}, {0, 0, 0, 200}};

}  // namespace

Toggle::Toggle(const Layout& layout, bool on) : Sprite(framePicture(kOff.picture)) {
    setPosition(layout.position);
    LabelCreate(*this, layout.title,
                {.at = {89, 106}, .size = 40, .box = {layout.titleWidth, 0}, .font = "arial.ttf"})
        ->setBold();
    handle_ = createSprite(*this, layout.icon, kOff.handle);
    // Only this first text is translated.
    state_ =
        LabelCreate(*this, kOff.text, {.at = kOff.label, .size = 40, .box = {90, 0}, .font = kTitleFont});
    state_->setOutline(kOff.outline, 2);
    // Has to come last, because show uses handle_ and state_. Off needs no call, as everything was
    // built that way.
    if (on) show(true);
}

void Toggle::show(bool on) {
    const Look& look = on ? kOn : kOff;
    setFrame(look.picture);
    handle_->setPosition(look.handle);
    state_->setPosition(look.label);
    state_->setText(look.text);
    state_->setOutline(look.outline, 2);
}

}  // namespace fennimore
