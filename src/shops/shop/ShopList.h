// What the shop's three lists have in common: their place, and buttons that hand in orders.
#pragma once

#include "core/screen/widgets/RowList.h"
#include "engine/ui/Button.h"

namespace fennimore {

/// What a purchase button asks for. Rows count from 0.
struct Order {
    enum class Kind { CarForCoins, CarForDiamonds, CarForVideo, Track, Coupon };

    Kind kind;
    int row;
};

class ShopList : public RowList {
public:
    using OrderHandler = std::function<void(Button& sender, Order order)>;

    void setShown(bool shown);

protected:
    static constexpr Color kPriceColor{97, 58, 18};

    ShopList(int rows, float contentHeight, OrderHandler handler);

    Button* addPurchaseButton(std::string_view file, Vec2 position, Order order);

private:
    OrderHandler handler_;
};

}  // namespace fennimore
