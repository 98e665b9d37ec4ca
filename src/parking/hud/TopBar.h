// The bar along the top of the screen: menu, level, energy and diamonds. It stays in sight above most
// popups, and then shows the coins in place of the level.
#pragma once

#include "parking/hud/CurrencyCounters.h"
#include "parking/hud/LevelGauge.h"

namespace fennimore {

class TopBar : public Node {
public:
    explicit TopBar(int stage);

    Sprite& menuButton() const { return *menu_; }
    Sprite& leaderboardButton() const { return *leaderboard_; }
    Sprite& energyBox() const { return *energy_; }
    Sprite& diamondBox() const { return *diamonds_; }
    LevelGauge& levelGauge() const { return *level_; }

    void refreshBalances();
    void showPlusSigns(bool visible);
    void setPopupMode(bool popupMode);
    void setButtonOpacity(int opacity);

private:
    int stage_;
    Sprite* leaderboard_;
    LevelGauge* level_;
    StoreCounter* energy_;
    StoreCounter* diamonds_;
    Sprite* menu_;
    CoinCounter* coins_;
};

}  // namespace fennimore
