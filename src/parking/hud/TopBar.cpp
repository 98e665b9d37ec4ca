/*
 * Lays out the bar and passes balances, opacity and visibility on to its parts. The level gauge
 * and a smaller coin counter take turns in the same stretch of the bar, while taps on the buttons
 * are tested by the HUD.
 */
#include "parking/hud/TopBar.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

TopBar::TopBar(int stage) : stage_(stage) {
    Sprite* back = createSprite(*this, "CommonScore_PanelBack.png", {kWindowCentre.x, kWindow.height});
    // Hung by its top middle from the upper edge of the window, so the stretching widens it evenly
    // to both sides.
    back->setAnchor({0.5f, 1});
    back->setScale(1.4f, 1);

    leaderboard_ = createSprite(*this, "LearboardButton.png", kHiddenPosition);
    level_ = add<LevelGauge>(stage);
    energy_ =
        add<StoreCounter>(Vec2{399, 1105}, "CommonScore_Panel_Energy_Sign.png", Vec2{15, 0}, getGrocery());
    diamonds_ =
        add<StoreCounter>(Vec2{565, 1105}, "CommonScore_Panel_Diamond.png", Vec2{10, 5}, getDiamond());
    menu_ = createSprite(*this, "CommonScore_Panel_Setting.png", {31, 1105});

    const LabelStyle balance{.at = {5, 0}, .size = 100, .box = {110, 40}, .anchor = {0, 0.5f}};
    coins_ = add<CoinCounter>(Vec2{150, 1108}, balance, coinBalance(stage));
    coins_->setScale(0.7f);
    coins_->setVisible(false);
}

void TopBar::refreshBalances() {
    // Kept up to date while hidden too, so the figure is right at once when a popup brings it out.
    coins_->show(coinBalance(stage_));
    energy_->show(getGrocery());
    diamonds_->show(getDiamond());
}

void TopBar::showPlusSigns(bool visible) {
    energy_->showPlus(visible);
    diamonds_->showPlus(visible);
}

void TopBar::setPopupMode(bool popupMode) {
    level_->setVisible(!popupMode);
    coins_->setVisible(popupMode);
}

void TopBar::setButtonOpacity(int opacity) {
    for (Sprite* button : {menu_, leaderboard_, &energyBox(), &diamondBox()}) button->setOpacity(opacity);
}

}  // namespace fennimore
