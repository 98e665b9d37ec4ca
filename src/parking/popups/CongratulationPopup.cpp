#include "parking/popups/CongratulationPopup.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

bool CongratulationPopup::init() {
    beginScreen("Zelvorar : CongratulationPopup", Touches::Swallow);
    createSprite(*this, "Common_DarkTransparent.png", kWindowCentre, From::File)->setOpacity(150);
    buildCard();
    popupEffect();
    return true;
}

void CongratulationPopup::buildCard() {
    card_ = add<Layer>();
    card_->setPosition({0, 1500});
    createSprite(*card_, "CongratesPopup_Back.png", {319, 574}, From::File);

    Sprite* coin = createSprite(*card_, "CongratesPopup_Coin.png", {318, 599});
    Sprite* ray = createSprite(*coin, "LevelupNumRay.png", coin->centre(), -1);
    ray->setScale(1.5f);
    ray->run(forever(rotateBy(3, 360)));

    button_ = createSprite(*card_, "CongratesPopup_Button.png", {323, 240});
    LabelCreate(
        *button_, "Yeah!",
        {.at = button_->centre(), .size = 100, .box = {button_->width() - 10, 60}, .color = {50, 50, 50}})
        ->setBold();
    revenue_ = addLabel(*card_, "", {.at = {313, 393}, .size = 150, .box = {330, 120}});
    LabelCreate(*card_, "Congrats!", {.at = {315, 830}, .size = 150, .box = {350, 100}})
        ->setOutline(kBlack, 2);
}

void CongratulationPopup::popupEffect() {
    card_->run(easeBounceInOut(moveTo(1, {0, 0})));
    PopupObjectEntryEffect(button_, 1);
}

void CongratulationPopup::setRevenue(Coins amount) {
    revenue_->setText(
        fmt::format("{} {}", MultiLanguage("Your Revenue Has Increased To"), valueConverter(amount)));
}

bool CongratulationPopup::onTouchesBegan(const Touch& touch) {
    if (button_->contains(touch) && !button_->isBusy()) {
        TapEffect(button_);
        closeAfter(0.3f);
    }
    return true;
}

}  // namespace fennimore
