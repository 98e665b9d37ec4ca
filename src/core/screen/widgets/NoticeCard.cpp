/*
 * Builds a card parked above the screen, lets it fall into place and reports taps on its button;
 * what a tap leads to is left to the caller.
 */
#include "core/screen/widgets/NoticeCard.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

NoticeCard::NoticeCard(std::string_view icon, std::string_view button, std::string_view caption) {
    setPosition({0, 1500});
    createSprite(*this, "CongratesPopup_Back.png", {319, 574}, From::File);

    icon_ = createSprite(*this, icon, {318, 599});
    rays_ = createSprite(*icon_, "LevelupNumRay.png", icon_->centre(), -1);
    rays_->setScale(1.5f);
    rays_->run(forever(rotateBy(3, 360)));

    button_ = createSprite(*this, button, {323, 240});
    LabelCreate(
        *button_, caption,
        {.at = button_->centre(), .size = 100, .box = {button_->width() - 10, 60}, .color = {50, 50, 50}})
        ->setBold();
}

void NoticeCard::setIcon(std::string_view icon) {
    icon_->setFrame(icon);
    // The rays are a child of the icon and placed in its coordinates, so a picture of another size
    // moves the centre they must turn about.
    rays_->setPosition(icon_->centre());
}

void NoticeCard::drop() {
    run(easeBounceInOut(moveTo(1, {0, 0})));
    // The delay equals the length of the drop, so the two numbers must change together.
    PopupObjectEntryEffect(button_, 1);
}

bool NoticeCard::press(const Touch& touch) {
    if (!button_->contains(touch) || button_->isBusy()) return false;
    TapEffect(button_);
    return true;
}

}  // namespace fennimore
