/*
 * Lists the entries of kUpgrades as rows and sells them for diamonds. init() builds the frame and
 * the rows, and from then on update() matches the look of the buttons to what can be bought. A
 * press goes to UpgradeActionPressed(), which checks again, applies the upgrade, refreshes the row
 * and passes the price on as a negative amount of diamonds. One index ties it together: the same
 * number picks the upgrade, its picture and its Row.
 */
#include "rewards/UpgradePopup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"

namespace fennimore {
namespace {

// The hold-off belongs to the popup, so a purchase in one row makes the buttons of the other rows
// wait as well.
constexpr float kSecondsBetweenPurchases = 1.5f;

/// Where each booster's stock hangs, from the bottom right corner of its picture.
constexpr std::array<Vec2, kBoosters.size()> kStockOffsets{{{-15, 15}, {0, 5}, {-20, 20}, {0, 5}, {-20, 30}}};

}  // namespace

bool UpgradePopup::init() {
    beginPage("Zelvora : UpgradePopup");
    buildFrame({.title = "Upgrade"});
    createUpgradePopup();
    scheduleUpdate();
    teachNextTab(lesson::kOpenUpgrades, HubTab::Challenges, "Here, You Will Get Your Daily Challenges");
    return true;
}

void UpgradePopup::createUpgradePopup() {
    RowList* list = buildList(kUpgrades.size(), kWindow.height + 700);
    for (size_t index = 0; index < rows_.size(); ++index) {
        rows_[index] = buildRow(list->inner(), index, list->rowY(static_cast<int>(index)));
        refreshRow(index);
    }
}

UpgradePopup::Row UpgradePopup::buildRow(Node& list, size_t index, float y) {
    const Upgrade& upgrade = kUpgrades[index];
    Row row;
    row.image = createSprite(list, fmt::format("UpgradeItem{}.png", index), {70, y}, 2);
    row.name = LabelCreate(list, upgrade.name, {.at = {270, y + 50}, .size = 40, .box = {300, 70}});
    row.description = LabelCreate(list, upgrade.description,
                                  {.at = {270, y - 10}, .size = 25, .box = {300, 150}, .color = kGreen});

    // The lambda keeps the index, not the row: row is still a local here and reaches rows_ only
    // when it is returned.
    row.button =
        createButton(list, "DC_ClaimButton.png", {540, y}, [this, index] { UpgradeActionPressed(index); });
    row.diamond = createSprite(*row.button, "AchivementDiamond.png", {50, row.button->height() / 2}, 2);
    row.price = addLabel(*row.diamond, fmt::format("x{}", upgrade.price),
                         {.at = {row.diamond->width() + 50, row.diamond->height() / 2 + 5},
                          .size = 40,
                          .box = {100, 70},
                          .color = kBlack});

    if (upgrade.booster) {
        // The offsets are looked up by row, so the boosters have to stay the first entries of
        // kUpgrades, in the order of kStockOffsets: Oil, in row 1, takes {0, 5}.
        Sprite* counter = createSprite(*row.image, "UpgradeItemCounter.png",
                                       Vec2{row.image->width(), 0} + kStockOffsets.at(index), 2);
        row.stock =
            addLabel(*counter, "", {.at = counter->centre(), .size = 25, .box = {300, 150}, .color = kBlack});
    }
    // Decided once, while the row is built: a booster unlocked later shows its button when the
    // page is next opened.
    if (upgrade.isLocked(stage())) {
        row.button->setVisible(false);
        createSprite(list, "UpgradeItemLock.png", row.button->position(), 2);
    }
    return row;
}

void UpgradePopup::refreshRow(size_t index) const {
    const Upgrade& upgrade = kUpgrades[index];
    const Row& row = rows_[index];
    if (upgrade.booster) row.stock->setText(std::to_string(getTotalBoosterValue(*upgrade.booster, stage())));
    if (upgrade.isSoldOut(stage())) showSoldOut(row);
}

void UpgradePopup::showSoldOut(const Row& row) {
    dim({row.image, row.name, row.description, row.button, row.diamond, row.price});
}

void UpgradePopup::update(float) {
    // With 30 diamonds an unlocked Speed 2X, at 30, is shown in full, and Rainbow, at 50, is
    // dimmed.
    const int diamonds = getDiamond();
    for (size_t index = 0; index < rows_.size(); ++index)
        rows_[index].button->setOpacity(kUpgrades[index].canBuy(diamonds, stage()) ? 255 : kDimmed);
}

void UpgradePopup::UpgradeActionPressed(size_t index) {
    const Upgrade& upgrade = kUpgrades[index];
    // update() changes only a button's opacity, so the press has to make its own check, here
    // against spendableDiamonds().
    if (globals.IsWalkThroughHint || isHeldOff() || !upgrade.canBuy(spendableDiamonds(), stage())) return;
    Button& button = *rows_[index].button;
    holdOffFor(kSecondsBetweenPurchases);
    PurchaseEffect(&button);
    DC_setTotalPurchaseBoosterUsingDiamond(stage());
    upgrade.apply(stage());
    // Must follow apply(), so that the label shows the new stock and a row that has just sold out
    // is dimmed.
    refreshRow(index);
    AddDimondToPanel(*this, button.positionIn(*this), -upgrade.price);
}

bool UpgradePopup::mayClose() const {
    // The same flag blocks purchases in UpgradeActionPressed().
    return !globals.IsWalkThroughHint;
}

}  // namespace fennimore
