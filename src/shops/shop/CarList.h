// The shop's list of a stage's cars. What each row sells for is settled when the list is built; only
// the prices and the coupon follow the saved state.
#pragma once

#include <vector>

#include "shops/shop/ShopList.h"

namespace fennimore {

class Label;
class Sprite;

class CarList : public ShopList {
public:
    CarList(int stage, OrderHandler handler);

    /// Shows the current prices and coupon, and dims what the player cannot pay.
    void refresh();

    std::vector<int> levelsSoldForCoins() const;
    /// On the screen.
    Vec2 firstButtonPlace() const;

private:
    struct CoinRow {
        int level;
        Button* button;
        Label* price;
        Sprite* coupon;
    };
    struct DiamondRow {
        int level;
        Button* button;
    };

    void addCar(int level, bool invented);
    void addRating(std::string_view caption, int percent, float y);
    void addTerms(int level, int invented);
    void addCoinButton(int level);
    void addDiamondButton(int level);
    void addVideoButton(int level);
    void addLock(int level);
    Vec2 buttonPlace(int level) const;

    int stage_;
    int shownCoupon_ = 0;
    std::vector<CoinRow> coinRows_;
    std::vector<DiamondRow> diamondRows_;
};

}  // namespace fennimore
