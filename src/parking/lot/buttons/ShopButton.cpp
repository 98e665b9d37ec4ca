/*
 * Opens the shop on a press and keeps the price tag of the car that the box gives in this stage.
 * The price is not held here: boxCarPrice looks it up each time, and a charge stores the raised
 * one.
 */
#include "parking/lot/buttons/ShopButton.h"

#include "core/screen/Toolkit.h"
#include "parking/lot/LotOrder.h"
#include "shops/ShopPopup.h"

namespace fennimore {
namespace {

constexpr int kPatienceSeconds = 41;
constexpr double kPriceGrowth = 1.3;

}  // namespace

ShopButton::ShopButton(Screen& lot)
    : lot_(lot),
      button_(createSprite(lot, "CommonScore_Panel_CarPlus.png", {525, 154}, lot_order::kButtons)),
      mark_(button_->add<ReminderMark>(Vec2{button_->width() - 15, button_->height() - 5}, kPatienceSeconds)),
      priceTag_(
          createSprite(lot, "CommonScore_Panel_CarPlus_Coin.png", kHiddenPosition, lot_order::kButtons)),
      price_(addLabel(*priceTag_, "", {.at = {61, 47}, .size = 50, .box = {100, 35}, .anchor = {0, 1}})) {
    showPrice();
}

bool ShopButton::isPressedAt(Vec2 finger) const {
    // A faded button takes no press, nor does one whose tap effect is still running.
    return button_->boundingBox().contains(finger) && !button_->isBusy() && button_->opacity() == 255;
}

void ShopButton::openShop() {
    mark_->dismiss();
    TapSound();
    lot_.Touch_Method(0.5f);
    TapEffect(button_);
    // As an action of the button it keeps the button busy, and so closed to a second press, until
    // the popup opens.
    button_->run(after(0, [this] { open<ShopPopup>(lot_, lot_order::kShop, ModalPopupTag); }));
}

double ShopButton::boxCarPrice() const {
    return getStageCarPrice(getStageCarOpenInBox(lot_.stage()), lot_.stage());
}

void ShopButton::showPrice() {
    price_->setText(valueConverter(toCoins(boxCarPrice())));
}

void ShopButton::refreshPriceTag() {
    // Coins that exactly match the price are enough for a bright tag.
    priceTag_->setOpacity(getCoin(lot_.stage()) < boxCarPrice() ? kDimmed : 255);
    price_->setOpacity(priceTag_->opacity());
}

void ShopButton::chargeForBoxCar() {
    const int stage = lot_.stage();
    // Read once, so that the charge and the rise start from the same figure: a price of 1000 takes
    // 1000 coins and becomes 1300.
    const double price = boxCarPrice();
    DECCoin(toCoins(price), stage);
    setStageCarPrice(getStageCarOpenInBox(stage), toCoins(price * kPriceGrowth), stage);
    showPrice();
}

}  // namespace fennimore
