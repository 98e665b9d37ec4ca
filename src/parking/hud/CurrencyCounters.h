// The HUD's displays of coins, diamonds and energy.
#pragma once

#include "core/state/Terms.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;
struct LabelStyle;

/// The outline that keeps text readable over any scenery.
inline constexpr Color kInk = Color::hex(0x1b1633);

/// A coin with the balance beside it, which pulses when it changes.
class CoinCounter : public Sprite {
public:
    /// The style places the label from the middle of the coin's right edge.
    CoinCounter(Vec2 position, LabelStyle style, Coins balance);

    void show(Coins balance);

private:
    Label* label_;
};

/// The box of diamonds or of energy, which is also the button of their store.
class StoreCounter : public Sprite {
public:
    /// The icon is placed from the middle of the box's left edge.
    StoreCounter(Vec2 position, std::string_view icon, Vec2 iconOffset, int amount);

    void show(int amount);
    void showPlus(bool visible) { plus_->setVisible(visible); }

private:
    Label* label_;
    Sprite* plus_;
};

}  // namespace fennimore
