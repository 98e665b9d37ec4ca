/*
 * Puts up a notice that a balance is too low, with a button that leads to the store. `tell` opens
 * the popup and at once passes the kind to `setValue`, which writes into the labels and card that
 * `init` has to have built by then. A tap on the card's button starts two timers: one opens the
 * store, the other closes the notice.
 */
#include "shops/Insufficient_Popup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/NoticeCard.h"
#include "core/screen/widgets/TitleBox.h"
#include "engine/platform/Log.h"
#include "shops/PurchaseStore.h"

namespace fennimore {
namespace {

struct Shortage {
    std::string_view title;
    std::string_view icon;
    std::string_view message;
};

/// In the order of the kinds.
constexpr std::array kShortages{
    Shortage{.title = "Insufficient Coin",
             .icon = "Insufficient_Popup_Coin.png",
             .message = "You don't have enough coin to purchase this item. "
                        "you can purchase more coin from the store."},
    Shortage{.title = "Insufficient Diamond",
             .icon = "Insufficient_Popup_Diamond.png",
             .message = "You don't have enough Diamond to purchase this item. "
                        "you can purchase more diamond from the store."},
    Shortage{.title = "Insufficient Energy",
             .icon = "Insufficient_Popup_Energy.png",
             .message = "You don't have enough Energy to purchase this item. "
                        "you can purchase more Energy from the store."},
};

}  // namespace

void Insufficient_Popup::tell(Node& opener, Kind kind) {
    open<Insufficient_Popup>(opener, 100)->setValue(kind);
}

bool Insufficient_Popup::init() {
    beginScreen("Zelvorar : Insufficient_Popup", Touches::Swallow);
    createSprite(*this, "Common_DarkTransparent.png", kWindowCentre, From::File)->setOpacity(0);
    buildCard();
    popupEffect();
    return true;
}

void Insufficient_Popup::buildCard() {
    card_ = add<NoticeCard>(kShortages.front().icon, "Insufficient_StoreButton.png", "Store");
    message_ = addLabel(*card_, "", {.at = {313, 393}, .size = 200, .box = {530, 140}});
    title_ = addLabel(*card_, " ", {.at = {315, 820}, .size = 150, .box = {450, 100}});
    title_->setOutline(kBlack, 2);
    close_ = addCloseButton(*card_, {590, 870});
}

void Insufficient_Popup::popupEffect() {
    card_->drop();
    PopupObjectEntryEffect(close_, 1.5f);
}

void Insufficient_Popup::setValue(int kind) {
    kind_ = kind;
    // `kind_` is stored even when out of range; the card then keeps the coin icon and blank texts
    // from `buildCard`, and `openStore` does nothing.
    if (kind < kCoin || kind > kEnergy) return;
    // Kinds count from 1 and the table from 0, so `kDiamond`, which is 2, reads entry 1. The range
    // test keeps the index within 0 to 2.
    const Shortage& shortage = kShortages[kind - kCoin];
    title_->setText(MultiLanguage(shortage.title));
    message_->setText(MultiLanguage(shortage.message));
    card_->setIcon(shortage.icon);
}

bool Insufficient_Popup::onTouchesBegan(const Touch& touch) {
    if (card_->press(touch)) {
        logDebug("rrrr===>1 {}", kind_);
        // The timer runs on the popup and uses `this`, so it has to fire before the popup closes,
        // here half a second earlier.
        run(after(0.3f, [this] { openStore(); }));
        closeAfter(0.8f);
    } else if (close_->contains(touch)) {
        TapEffect(close_);
        closeAfter(0.3f);
    }
    return true;
}

void Insufficient_Popup::openStore() {
    logDebug("rrrr===>2 {}", kind_);
    // The store sells no coins.
    if (kind_ != kDiamond && kind_ != kEnergy) return;
    // The store hangs on the parent, because this popup closes soon after and a child would go
    // with it.
    open<PurchaseStore>(*parent(), 10000, ModalPopupTag)
        ->setValue(kind_ == kDiamond ? PurchaseStore::kDiamondPage : PurchaseStore::kEnergyPage);
}

}  // namespace fennimore
