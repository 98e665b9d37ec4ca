/*
 * Gives the shop's lists one frame on the screen and turns a press on a purchase button into a
 * call of the handler. A list is shown or hidden together with its touch handling, and what an
 * order leads to is left to the handler.
 */
#include "shops/shop/ShopList.h"

#include "core/screen/Factories.h"

namespace fennimore {

ShopList::ShopList(int rows, float contentHeight, OrderHandler handler)
    : RowList({.bottom = 122,
               .height = kWindow.height - 420,
               .contentHeight = contentHeight,
               .rows = rows,
               .line = "ShopLineSaperator.png",
               .lineAbove = 70,
               .lineBelow = 130}),
      handler_(std::move(handler)) {}

void ShopList::setShown(bool shown) {
    setVisible(shown);
    setTouchEnabled(shown);
}

Button* ShopList::addPurchaseButton(std::string_view file, Vec2 position, Order order) {
    Button* button = createButton(inner(), file, position);
    button->setAction([this, button, order] { handler_(*button, order); });
    return button;
}

}  // namespace fennimore
