// What the shop's three lists have in common: the scrolling frame, the rows and the lines between them.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace fennimore {

/// What a purchase button asks for. Rows count from 0.
struct Order {
    enum class Kind { CarForCoins, CarForDiamonds, CarForVideo, Track, Coupon };

    Kind kind;
    int row;
};

class ShopList : public ScrollView {
public:
    using OrderHandler = std::function<void(Button& sender, Order order)>;

    void setShown(bool shown);

protected:
    static constexpr Color kPriceColor{97, 58, 18};

    ShopList(int rows, float contentHeight, OrderHandler handler);

    float rowY(int row) const;
    Button* addPurchaseButton(std::string_view file, Vec2 position, Order order);

private:
    float contentHeight_;
    OrderHandler handler_;
};

}  // namespace fennimore
