// The button that opens the shop, with the "!" that reminds the player of it, and the price tag of the
// box car, which is kept out of sight.
#pragma once

#include "core/screen/Screen.h"
#include "parking/ReminderMark.h"

namespace fennimore {

class Label;

class ShopButton {
public:
    explicit ShopButton(Screen& lot);

    Sprite& node() { return *button_; }
    ReminderMark& mark() { return *mark_; }
    bool isPressedAt(Vec2 finger) const;
    void openShop();

    /// Every frame: the tag is dimmed while the player cannot pay.
    void refreshPriceTag();
    /// Pays for a box car and makes the next one dearer.
    void chargeForBoxCar();

private:
    double boxCarPrice() const;
    void showPrice();

    Screen& lot_;
    Sprite* button_;
    ReminderMark* mark_;
    Sprite* priceTag_;
    Label* price_;
};

}  // namespace fennimore
