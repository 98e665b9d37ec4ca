// The list of the shops and the rewards: as wide as the window, with rows of one height from the top of
// its content down, and lines around them.
#pragma once

#include <string_view>

#include "engine/ui/ScrollView.h"

namespace fennimore {

class RowList : public ScrollView {
public:
    struct Layout {
        float bottom;
        float height;
        float contentHeight;
        int rows;
        std::string_view line = "Store_ItemSaperator.png";
        float lineAbove;        ///< each row's line, from the middle of the row
        float lineBelow = 110;  ///< the closing line, from the middle of the last row
    };

    static RowList* addTo(Node& popup, const Layout& layout);
    explicit RowList(const Layout& layout);

    /// The middle of a row in `inner()`. Rows count from 0.
    float rowY(int row) const;
};

}  // namespace fennimore
