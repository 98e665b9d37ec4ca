/*
 * Shows either tracks or coupons, told apart only by a Range that names the perks, the pictures
 * and the two saved numbers to follow. Each row is built with its lock, its button and both faces
 * of the button, price and "Owned", all at once. Then refresh works out from the saved numbers
 * which of them to show, so it has to run after the constructor and after each change of the save.
 */
#include "shops/shop/PerkList.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

PerkList::Range PerkList::tracks(int stage) {
    return {.kind = Order::Kind::Track,
            .perks = kTracks,
            .pictures = "ShopTrack%d.png",
            .pictureX = 70,
            .lastBought = keys::currentTrack(stage),
            .openAtStart = keys::tracksOffered(stage)};
}

PerkList::Range PerkList::coupons(int stage) {
    return {.kind = Order::Kind::Coupon,
            .perks = kCoupons,
            .pictures = "ShopCoupon%d.png",
            .pictureX = 90,
            .lastBought = keys::currentCoupon(stage),
            .openAtStart = keys::couponsOffered(stage)};
}

PerkList::PerkList(const Range& range, OrderHandler handler)
    : ShopList(static_cast<int>(range.perks.size()), kWindow.height + 750, std::move(handler)),
      range_(range) {
    for (int row = 0; row < std::ssize(range.perks); ++row) rows_.push_back(buildRow(row));
}

PerkList::Row PerkList::buildRow(int row) {
    const Perk& perk = range_.perks[row];
    const float y = rowY(row);
    createSprite(inner(), getFormatedString(range_.pictures, row), {range_.pictureX, y}, 2)
        ->setAnchor({0.5f, 0.7f});
    LabelCreate(inner(), perk.description, {.at = {300, y - 20}, .size = 40, .box = {250, 100}});

    const Vec2 place{width() - 90, y - 40};
    Button* lock = createButton(inner(), "ShopPurchaselock.png", place);
    createSprite(*lock, "ShopPurchasebtnlock.png", lock->centre(), 2);

    Button* button = addPurchaseButton("ShopPurchasebtn.png", place, {range_.kind, row});
    const Vec2 face = button->centre() + Vec2{0, 5};
    Sprite* energy = createSprite(*button, "Store_energy0.png", {40, face.y}, 2);
    energy->setScale(0.4f);
    Label* price = addLabel(*button, valueConverter(perk.energyPrice),
                            {.at = face + Vec2{10, 0}, .size = 40, .box = {100, 30}, .color = kPriceColor});
    Label* owned = LabelCreate(*button, "Owned", {.at = face, .size = 50, .box = {140, 50}, .color = kBlack});
    return {.button = button, .lock = lock, .energy = energy, .price = price, .owned = owned};
}

bool PerkList::isBought(int row) const {
    // Perks are bought in order, so the index of the last one is enough: 1 means that rows 0 and 1
    // are owned, and -1 that none is.
    return row <= store().get(range_.lastBought);
}

void PerkList::refresh() {
    const int lastBought = store().get(range_.lastBought);
    const int openAtStart = store().get(range_.openAtStart);
    const int energy = getGrocery();
    for (int index = 0; const Row& row : rows_) {
        const bool bought = index <= lastBought;
        // The row after the last bought one is open too. With lastBought 1 and openAtStart 0, row
        // 2 is for sale and row 3 locked; with lastBought -1, row 0 is for sale.
        const bool open = index < openAtStart || index - 1 <= lastBought;
        row.lock->setVisible(!open);
        row.button->setVisible(open);
        // An owned row keeps its full opacity however little energy is left.
        row.button->setOpacity(bought || energy >= range_.perks[index].energyPrice ? 255 : kDimmed);
        row.energy->setVisible(!bought);
        row.price->setVisible(!bought);
        row.owned->setVisible(bought);
        ++index;
    }
}

}  // namespace fennimore
