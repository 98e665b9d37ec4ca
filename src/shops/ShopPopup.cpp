#include "shops/ShopPopup.h"

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "shops/ExchangeOffer_Popup.h"
#include "shops/Purchases.h"
#include "shops/Rules.h"
#include "shops/shop/CarList.h"
#include "shops/shop/PerkList.h"

namespace fennimore {
namespace {

constexpr float kTabScale = 1.1f;
/// Not 40: at that size "Coupon", the widest of the English captions, reaches within a fifth of its size of
/// the tab's edge, and a tab can be no wider with its neighbours so near.
constexpr float kTabCaptionSize = 38;
constexpr float kSecondsBetweenOrders = 0.3f;

}  // namespace

bool ShopPopup::init() {
    beginScreen("Zelvora : ShopPopup", Touches::Swallow);
    prepareShop(stage());
    buildFrame({.title = "Shop", .titleSize = 60});
    tabs_ = {buildTab("Cars", 115, -5, createCarPopup()), buildTab("Track", 324, -5, createTrackPopup()),
             buildTab("Coupon", 529, -2, createCouponPopup())};
    select(tabs_[0]);
    refreshLists();
    scheduleUpdate();

    tutorial_.emplace(
        *this, ShopTutorial::Controls{
                   .trackTab = *tabs_[1].button, .couponTab = *tabs_[2].button, .close = closeButton()});
    tutorial_->opened(toLocal(cars_->firstButtonPlace()));
    return true;
}

ShopPopup::Tab ShopPopup::buildTab(std::string_view caption, float x, float captionShift, ShopList* list) {
    Sprite* button = createSprite(*this, "ShopThumbBtn.png", {x, 885}, 2);
    button->setScale(kTabScale);
    LabelCreate(*button, caption,
                {.at = button->centre() + Vec2{captionShift, 5},
                 .size = kTabCaptionSize,
                 .box = {200, 70},
                 .color = {82, 48, 10}});
    return {.button = button, .list = list};
}

ShopList* ShopPopup::createCarPopup() {
    return cars_ = addChild(std::make_unique<CarList>(stage(), orderHandler()), 1);
}

ShopList* ShopPopup::createTrackPopup() {
    return tracks_ = addChild(std::make_unique<PerkList>(PerkList::tracks(stage()), orderHandler()), 1);
}

ShopList* ShopPopup::createCouponPopup() {
    return coupons_ = addChild(std::make_unique<PerkList>(PerkList::coupons(stage()), orderHandler()), 1);
}

ShopList::OrderHandler ShopPopup::orderHandler() {
    return [this](Button& sender, Order order) { ActionPressed(sender, order); };
}

void ShopPopup::update(float) {
    grantVideoCar();
    refreshLists();
}

void ShopPopup::refreshLists() {
    cars_->refresh();
    tracks_->refresh();
    coupons_->refresh();
}

bool ShopPopup::mayClose() const {
    return closeButton().opacity() == 255;
}

bool ShopPopup::onTouchesBegan(const Touch& touch) {
    for (const Tab& tab : tabs_) {
        if (tab.button->contains(touch) && tab.button->opacity() == 255) onTabTapped(tab);
    }
    return PagePopup::onTouchesBegan(touch);
}

void ShopPopup::onTabTapped(const Tab& tab) {
    TapSound();
    // A squash begun in the middle of another would leave the tab out of shape.
    if (!isReshaping(*tab.button)) TapEffect(tab.button);
    select(tab);
    if (tab.list == cars_) {
        cars_->jumpToShare(0);
    } else {
        tutorial_->perkListShown(toLocal(cars_->firstButtonPlace()));
    }
}

void ShopPopup::select(const Tab& tab) {
    HideScroll();
    tab.list->setShown(true);
    for (const Tab& each : tabs_)
        each.button->setFrame(&each == &tab ? "ShopPurchaseSelected.png" : "ShopThumbBtn.png");
}

void ShopPopup::HideScroll() {
    for (const Tab& tab : tabs_) tab.list->setShown(false);
}

void ShopPopup::ActionPressed(Button& sender, Order order) {
    // The dimming is the test of funds, so it must not be a frame old.
    refreshLists();
    if (sender.opacity() != 255 || isHeldOff()) return;

    if (order.kind == Order::Kind::Track || order.kind == Order::Kind::Coupon) {
        orderPerk(sender, order);
    } else {
        orderCar(sender, order);
    }
}

void ShopPopup::orderCar(Button& sender, Order order) {
    auto* lot = ancestor<CarLot>();
    if (!lot) return;
    PurchaseEffect(&sender);
    holdOffFor(kSecondsBetweenOrders);

    const int level = order.row + 1;
    const int block = lot->getCarParkingEmptyBlock();
    if (block == 0) {
        lot->createLabelNoSpace("No More Space In Parking", kWindowCentre, 1);
    } else if (order.kind == Order::Kind::CarForCoins) {
        sellCarForCoins(*lot, block, level);
    } else if (order.kind == Order::Kind::CarForDiamonds) {
        lot->showParkingBlockBox(block, level);
        payDiamondsForCar(level, stage());
    } else {
        // From now on every reward under the flag is the car's: one that waited without a car or a request
        // keeps the count it read as.
        settleWaitingRewards(keys::shopCarReward);
        reserveVideoCar({.stage = stage(), .block = block, .level = level});
        requestVideo(keys::shopCarReward);
    }
}

void ShopPopup::sellCarForCoins(CarLot& lot, int block, int level) {
    if (isExchangeDue(getTotalCarPurchasedInStage(stage()), level,
                      getHowManyCarsNumberOpenedInStage(stage()))) {
        ExchangeOffer_Popup::offer(*this, level);
        return;
    }
    lot.showParkingBlockBox(block, level);
    payCoinsForCar(level, stage());
    tutorial_->carBought();
}

void ShopPopup::orderPerk(Button& sender, Order order) {
    const bool isTrack = order.kind == Order::Kind::Track;
    if ((isTrack ? tracks_ : coupons_)->isBought(order.row)) return;
    TapSound();
    TapEffect(&sender);
    holdOffFor(kSecondsBetweenOrders);

    if (isTrack) {
        buyTrack(order.row, stage());
        tutorial_->trackBought();
    } else {
        buyCoupon(order.row, cars_->levelsSoldForCoins(), stage());
        tutorial_->couponBought();
    }
}

void ShopPopup::grantVideoCar() {
    // Without a car reserved, a waiting reward is the daily gift's, which shares the flag.
    auto* lot = ancestor<CarLot>();
    const std::optional<Reservation> car = reservedVideoCar();
    if (!lot || !car) return;
    // Without anywhere to put the car, the reward waits for a later opening.
    if (canDeliverCar(*lot, *car, stage()) && claimReward(keys::shopCarReward))
        deliverCar(*lot, *car, stage());
    if (!demoClass::isItemUnlock(keys::shopCarReward) && !isAwaited(keys::shopCarReward))
        endVideoCarReservation();
}

}  // namespace fennimore
