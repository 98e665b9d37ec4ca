/*
 * Shows one card over a darkened screen, with a revenue line that stays empty until `setRevenue`
 * fills it. The opener calls that after `init`, which makes the label. A touch that the card
 * accepts as a press closes the popup after 0.3 seconds.
 */
#include "parking/popups/CongratulationPopup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/NoticeCard.h"

namespace fennimore {

bool CongratulationPopup::init() {
    beginScreen("Zelvorar : CongratulationPopup", Touches::Swallow);
    createSprite(*this, "Common_DarkTransparent.png", kWindowCentre, From::File)->setOpacity(150);
    buildCard();
    popupEffect();
    return true;
}

void CongratulationPopup::buildCard() {
    card_ = add<NoticeCard>("CongratesPopup_Coin.png", "CongratesPopup_Button.png", "Yeah!");
    revenue_ = addLabel(*card_, "", {.at = {313, 393}, .size = 150, .box = {330, 120}});
    LabelCreate(*card_, "Congrats!", {.at = {315, 830}, .size = 150, .box = {350, 100}})
        ->setOutline(kBlack, 2);
}

void CongratulationPopup::popupEffect() {
    card_->drop();
}

void CongratulationPopup::setRevenue(Coins amount) {
    revenue_->setText(
        fmt::format("{} {}", MultiLanguage("Your Revenue Has Increased To"), valueConverter(amount)));
}

// Reports each touch as handled, on the card or beside it.
bool CongratulationPopup::onTouchesBegan(const Touch& touch) {
    if (card_->press(touch)) closeAfter(0.3f);
    return true;
}

}  // namespace fennimore
