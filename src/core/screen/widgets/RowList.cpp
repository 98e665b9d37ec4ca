/*
 * Sets up a scrolling list and rules its rows: one line for each row at `lineAbove` from its
 * middle, then a closing line below the last.
 */
#include "core/screen/widgets/RowList.h"

#include "core/screen/Factories.h"

namespace fennimore {
namespace {

constexpr float kRowHeight = 200;

}  // namespace

RowList* RowList::addTo(Node& popup, const Layout& layout) {
    return popup.addChild(std::make_unique<RowList>(layout), 1);
}

RowList::RowList(const Layout& layout)
    : ScrollView({kWindow.width, layout.height}, {kWindow.width, layout.contentHeight}) {
    setPosition({0, layout.bottom});
    const auto drawLine = [&](float y) { createSprite(inner(), layout.line, {kWindowCentre.x, y}, 2); };
    for (int row = 0; row < layout.rows; ++row) drawLine(rowY(row) + layout.lineAbove);
    drawLine(rowY(layout.rows - 1) - layout.lineBelow);
}

// Counted down from the top of the content, since y grows upwards: row 0 lies 100 below the top,
// row 2 lies 200 * 2.5 = 500 below.
float RowList::rowY(int row) const {
    return inner().height() - kRowHeight * (static_cast<float>(row) + 0.5f);
}

}  // namespace fennimore
