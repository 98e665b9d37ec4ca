/*
 * Runs the store as one of two pages. `init` builds the frame, and `setValue` then fills in energy
 * packs or the free diamond row; `freeButton_` stays null on the energy page, which is how the
 * code tells the pages apart. A pack sale is settled half a second after the tap, while a hold
 * keeps out further sales. Free diamonds take a longer way: the button opens a popup, the popup
 * requests a video, and `update` claims the reward, pays it out and starts the cool-down.
 */
#include "shops/PurchaseStore.h"

#include <limits>

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/widgets/RowList.h"
#include "core/screen/widgets/TitleBox.h"
#include "shops/Popup_FreeDiamond.h"
#include "shops/Prizes.h"

namespace fennimore {
namespace {

// Its height is the bottom edge of the list, and the whole point is where the free diamonds'
// flight starts.
constexpr Vec2 kListCorner{0, 122};
constexpr float kButtonX = kWindow.width - 110;
constexpr Color kPriceColor{111, 66, 18};

/// The saved energy is an int, which stops there.
constexpr int kMostEnergy = std::numeric_limits<int>::max();

/// Outlasts a payment and the flight of what it bought.
constexpr float kBusySeconds = 2;
constexpr float kClosingSeconds = 0.5f;

constexpr int kFreeDiamonds = 10;
constexpr int kFreeCaptionTag = 50;
constexpr int kFreeDiamondPopupTag = 2323;
// Other than 255, so `DiamondActionPressed` refuses taps while the button cools down.
constexpr int kCoolingOpacity = 100;
constexpr std::string_view kCoolDownTimer = "diamondTimer";

Label* addPrice(Button& button, std::string_view text, Vec2 offset, Size box) {
    Label* label = createLabel(button, text, kRoundedFont, button.centre() + offset, 40);
    label->fit(box, HAlign::Centre, VAlign::Top);
    label->setTextColor(kPriceColor);
    return label;
}

}  // namespace

bool PurchaseStore::init() {
    beginScreen("Zelvora : PurchaseStore", Touches::Swallow);
    createSprite(*this, "PlayArea1_IpadBg.png", kWindowCentre, From::File);
    Sprite* sign = createSprite(*this, "Store_Toppenal.png", {320, 1000}, 2, From::File);
    title_ = addTitle(*sign, "", 45, {300, 60}, {0, 10});
    close_ = createSprite(*this, "Common_Popup_Close.png", {578, 1005}, 5);
    scheduleUpdate();
    return true;
}

void PurchaseStore::setValue(int page) {
    if (page == kDiamondPage) {
        title_->setText(MultiLanguage("DIAMOND SHOP"));
        createDiamondShop();
    } else {
        title_->setText(MultiLanguage("ENERGY SHOP"));
        createEnergyShop();
    }
}

RowList& PurchaseStore::buildList(int rows, float contentHeight) {
    return *RowList::addTo(*this, {.bottom = kListCorner.y,
                                   .height = kWindow.height - 320,
                                   .contentHeight = contentHeight,
                                   .rows = rows,
                                   .lineAbove = 90});
}

void PurchaseStore::update(float) {
    // Runs each frame, so the buttons follow the balances. The diamond page has no pack offers and
    // skips the loop.
    for (const PackOffer& offer : packOffers_) offer.button->setOpacity(canBuy(offer) ? 255 : kDimmed);
    if (!freeButton_ || isHeldOff() || isClosing()) return;
    if (closeAsked_) {
        // The close wins over the next reward, which waits for the next opening with the rest.
        closeAfter(kClosingSeconds);
    } else if (claimReward(keys::freeDiamondReward)) {
        // One reward at a time, each with its message: the next once this one's flight is over.
        grantFreeDiamonds();
    }
}

bool PurchaseStore::onTouchesBegan(const Touch& touch) {
    if (isClosing() || closeAsked_ || !close_->contains(touch)) return true;
    // A purchase's hold refuses the close. On the diamond page the hold is a grant's: the close waits it
    // out, so that rewards that wait one after another cannot hold the store open.
    if (isHeldOff() && !freeButton_) return true;
    TapEffect(close_);
    TapSound();
    lockInput();
    // Only the diamond page gets here during a hold; `update` acts on the flag once the hold ends.
    if (isHeldOff()) {
        closeAsked_ = true;
    } else {
        closeAfter(kClosingSeconds);
    }
    return true;
}

void PurchaseStore::createEnergyShop() {
    RowList& rows = buildList(kEnergyPacks.size(), kWindow.height);
    rows.setTouchEnabled(false);
    Node& list = rows.inner();
    for (int row = 0; const EnergyPack& pack : kEnergyPacks) {
        const float y = rows.rowY(row);
        // The picture is chosen by position, so the order of `kEnergyPacks` has to match the image
        // numbers.
        createSprite(list, fmt::format("Store_energy{}.png", row), {100, y}, 2);
        LabelCreate(
            list, pack.name,
            {.at = {279, y + 20}, .size = 40, .box = {210, 40}, .color = kGreen, .anchor = {0.5f, 0.7f}});

        Button* forDiamonds = buildPackButton(list, {kButtonX, y - 50}, pack, true);
        createSprite(*forDiamonds, "AchivementDiamond.png", {50, forDiamonds->centre().y})->setScale(0.9f);
        addPrice(*forDiamonds, valueConverter(pack.diamonds), {20, 12}, {170, 60});

        Button* forCoins = buildPackButton(list, {kButtonX, y + 35}, pack, false);
        createSprite(*forCoins, "Store_energycoin.png", {40, forCoins->centre().y + 5});
        addPrice(*forCoins, valueConverter(pack.coins), {20, 10}, {82, 38})->setBold();
        ++row;
    }
}

Button* PurchaseStore::buildPackButton(Node& list, Vec2 position, const EnergyPack& pack, bool forDiamonds) {
    const PackOffer offer{.pack = &pack,
                          .forDiamonds = forDiamonds,
                          .button = createButton(list, "Store_Pricebutton.png", position)};
    // The action keeps its own copy of the offer, as a reference into `packOffers_` could dangle
    // once the vector grows.
    offer.button->setAction([this, offer] { EnergyActionPressed(offer); });
    packOffers_.push_back(offer);
    return offer.button;
}

bool PurchaseStore::canBuy(const PackOffer& offer) const {
    if (getGrocery() >= kMostEnergy) return false;
    return offer.forDiamonds ? spendableDiamonds() >= offer.pack->diamonds
                             : coinBalance(stage()) >= offer.pack->coins;
}

void PurchaseStore::EnergyActionPressed(const PackOffer& offer) {
    // Tested again here, since the dimming dates from the last `update`. The hold covers the half
    // second before the price is taken, when the balance could still pass for a second sale.
    if (!canBuy(offer) || isHeldOff()) return;
    PurchaseEffect(offer.button);
    holdOffFor(kBusySeconds);
    // Nothing is owed until the price has been taken.
    settleAfter(*this, 0.5f, {}, [this, offer, start = offer.button->positionIn(*this)] {
        if (offer.forDiamonds) {
            DECDiamond(offer.pack->diamonds);
        } else {
            DECCoin(offer.pack->coins, stage());
        }
        AddEnergyToPanel(*this, start, offer.pack->energy);
    });
}

void PurchaseStore::createDiamondShop() {
    const RowList& rows = buildList(1, kWindow.height + 490);
    Node& list = rows.inner();
    const float y = rows.rowY(0);
    createSprite(list, "Store_diamond0.png", {100, y}, 2);
    LabelCreate(list, "Watch Ad To Get Free Diamond", {.at = {315, y}, .size = 40, .box = {230, 92}});

    freeButton_ =
        createButton(list, "ShopPurchaseFreeBtn.png", {kButtonX, y - 10}, [this] { DiamondActionPressed(); });
    countdown_ = addLabel(*freeButton_, " ",
                          {.at = freeButton_->centre(), .size = 100, .box = {freeButton_->width() - 10, 40}});
    countdown_->setBold();
    freeCaption_ = addPrice(*freeButton_, "Free", {0, 12}, {170, 60});
    freeCaption_->setTag(kFreeCaptionTag);

    // A cool-down from an earlier opening goes on. The first scheduled tick is a second away, so
    // the direct call fills in the time now, or ends the cool-down if none is left.
    if (Countdown::freeDiamondWait(stage()).isRunning()) {
        showCoolDown();
        diamondTimer();
    }
}

void PurchaseStore::DiamondActionPressed() {
    // Full opacity stands for no cool-down; the other two tests keep the popup from opening during
    // the tap effect or a grant.
    if (freeButton_->opacity() != 255 || freeButton_->isBusy() || isHeldOff()) return;
    PurchaseEffect(freeButton_);
    open<Popup_FreeDiamond>(*this, 100, kFreeDiamondPopupTag);
}

void PurchaseStore::grantFreeDiamonds() {
    // The reward may have waited since an earlier opening, with no popup to remove, so the popup
    // is looked up by tag and not kept as a pointer.
    removeChildByTag(kFreeDiamondPopupTag);
    holdOffFor(kBusySeconds);
    awardDiamonds(*this, kListCorner, kFreeDiamonds);
    // The countdown starts before the ticks do, because `diamondTimer` lights the button again as
    // soon as it finds no time left.
    Countdown::freeDiamondWait(stage()).start();
    showCoolDown();
}

void PurchaseStore::showCoolDown() {
    freeButton_->setOpacity(kCoolingOpacity);
    freeCaption_->setOpacity(0);
    schedule(kCoolDownTimer, 1, [this] { diamondTimer(); });
}

// Serves as both the one-second tick and the end of the cool-down: while time remains it just
// rewrites the text, and at zero it stops its own schedule and restores the button.
void PurchaseStore::diamondTimer() {
    const Countdown coolDown = Countdown::freeDiamondWait(stage());
    if (coolDown.remaining() > 0) {
        countdown_->setText(coolDown.text());
        return;
    }
    coolDown.clear();
    unschedule(kCoolDownTimer);
    countdown_->setText("");
    freeButton_->setOpacity(255);
    freeCaption_->setOpacity(255);
}

}  // namespace fennimore
