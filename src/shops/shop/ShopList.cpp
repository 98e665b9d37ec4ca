#include "shops/shop/ShopList.h"

#include "core/screen/Factories.h"

namespace fennimore {
namespace {

constexpr Size kView{kWindow.width, kWindow.height - 420};
constexpr float kRowHeight = 200;

}  // namespace

ShopList::ShopList(int rows, float contentHeight, OrderHandler handler)
    : ScrollView(kView, {kView.width, contentHeight}),
      contentHeight_(contentHeight),
      handler_(std::move(handler)) {
    setPosition({0, 122});
    for (int row = 0; row <= rows; ++row) {
        createSprite(inner(), "ShopLineSaperator.png", {kWindowCentre.x, rowY(row) + 70}, 2);
    }
}

void ShopList::setShown(bool shown) {
    setVisible(shown);
    setTouchEnabled(shown);
}

float ShopList::rowY(int row) const {
    return contentHeight_ - 100 - kRowHeight * static_cast<float>(row);
}

Button* ShopList::addPurchaseButton(std::string_view file, Vec2 position, Order order) {
    Button* button = createButton(inner(), file, position);
    button->setAction([this, button, order] { handler_(*button, order); });
    return button;
}

}  // namespace fennimore
