/*
 * Sprites that show an amount as text beside or inside their picture. The coin counter compares
 * the formatted text, so it can be called every frame and pulses just when the figure on screen
 * changes.
 */
#include "parking/hud/CurrencyCounters.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

CoinCounter::CoinCounter(Vec2 position, LabelStyle style, Coins balance)
    : Sprite(framePicture("Common_CoinSign.png")) {
    setPosition(position);
    // Turns the caller's offset into a position: {5, -5} becomes 5 right of the coin's edge and 5
    // below its middle.
    style.at += {width(), height() / 2};
    style.horizontal = HAlign::Left;
    label_ = addLabel(*this, std::to_string(balance), style);
    label_->setOutline(kInk, 3);
}

void CoinCounter::show(Coins balance) {
    const std::string text = valueConverter(balance);
    // Balances that format alike count as unchanged.
    if (text == label_->text()) return;
    label_->setText(text);
    label_->run(sequence(scaleTo(0.05f, 1.1f), scaleTo(0.05f, 1)));
}

StoreCounter::StoreCounter(Vec2 position, std::string_view icon, Vec2 iconOffset, int amount)
    : Sprite(framePicture("CommonScore_Panel_DiamondBack.png")) {
    setPosition(position);
    label_ =
        addLabel(*this, std::to_string(amount), {.at = centre() - Vec2{3, 0}, .size = 50, .box = {50, 35}});
    createSprite(*this, icon, Vec2{0, height() / 2} + iconOffset);
    plus_ = createSprite(*this, "CommonScore_Panel_PlusSign.png", {width() - 20, height() / 2});
}

void StoreCounter::show(int amount) {
    label_->setText(valueConverter(toCoins(amount)));
}

}  // namespace fennimore
