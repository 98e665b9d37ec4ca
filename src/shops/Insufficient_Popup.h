// Says that a price cannot be paid, and leads to the store.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Label;
class NoticeCard;
class Sprite;

class Insufficient_Popup : public ScreenOf<Insufficient_Popup> {
public:
    /// What the player is short of.
    enum Kind { kCoin = 1, kDiamond, kEnergy };

    /// Opens on the popup that asked the price. The store, if the player goes there, opens on it too.
    static void tell(Node& opener, Kind kind);

    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    void setValue(int kind);

private:
    void buildCard();
    void popupEffect();
    void openStore();

    int kind_ = 0;
    NoticeCard* card_ = nullptr;
    Sprite* close_ = nullptr;
    Label* title_ = nullptr;
    Label* message_ = nullptr;
};

}  // namespace fennimore
