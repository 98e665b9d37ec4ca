// The shop's list of tracks, or of coupons: the rows bought so far, the next one for sale, the rest locked.
#pragma once

#include <span>
#include <vector>

#include "engine/platform/Key.h"
#include "shops/Catalogue.h"
#include "shops/shop/ShopList.h"

namespace fennimore {

class PerkList : public ShopList {
public:
    struct Range {
        Order::Kind kind;
        std::span<const Perk> perks;
        std::string_view pictures;  ///< a format for the row
        float pictureX;
        Key<int> lastBought;
        Key<int> openAtStart;
    };

    static Range tracks(int stage);
    static Range coupons(int stage);

    PerkList(const Range& range, OrderHandler handler);

    bool isBought(int row) const;
    /// Brings every row in line with the saved state, and dims what the player cannot pay.
    void refresh();

private:
    struct Row {
        Button* button;
        Button* lock;
        Node* energy;
        Node* price;
        Node* owned;
    };

    Row buildRow(int row);

    Range range_;
    std::vector<Row> rows_;
};

}  // namespace fennimore
