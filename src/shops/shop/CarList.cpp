/*
 * Builds one row for each car of a stage: picture, name, two rating bars, and a button or lock
 * chosen by the car's terms. The constructor reads the saved number of opened cars once and
 * settles the rows from it, so a later change of that number shows only in a newly built list.
 * Coin and diamond rows are remembered for refresh, which brings them in line with the save; video
 * buttons and locks stay as built. Levels count from 1 here, while the rows in the orders count
 * from 0.
 */
#include "shops/shop/CarList.h"

#include <utility>

#include "core/screen/CarPictures.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "engine/platform/Random.h"
#include "shops/Purchases.h"
#include "shops/Rules.h"

namespace fennimore {
namespace {

/// Of the video and the lock button, from the place of the other two.
constexpr Vec2 kInset{-20, 0};

}  // namespace

CarList::CarList(int stage, OrderHandler handler)
    : ShopList(kCarLevelCount, kWindow.height + 8890, std::move(handler)), stage_(stage) {
    const int invented = getHowManyCarsNumberOpenedInStage(stage);
    for (int level = 1; level <= kCarLevelCount; ++level) {
        addCar(level, level <= invented);
        addTerms(level, invented);
    }
}

void CarList::addCar(int level, bool invented) {
    const CarConfig car = carConfig(stage_, level);
    const float y = rowY(level - 1);

    const std::string frame = invented ? showcaseFrame(level, stage_) : silhouetteFrame(level, stage_);
    Sprite* picture = createSprite(inner(), frame, {100, y}, 2);
    picture->setScale(0.3f);
    picture->setAnchor({0.5f, 1});
    addLabel(inner(), invented ? car.name : "?????", {.at = {100, y + 25}, .size = 40, .box = {200, 70}});
    addRating("Speed:", car.speed, y + 5);
    addRating("Earning:", car.earningPercentage, y - 55);
}

void CarList::addRating(std::string_view caption, int percent, float y) {
    LabelCreate(inner(), caption, {.at = {270, y}, .size = 30, .box = {140, 50}});
    ProgressBar* bar = createProgress(inner(), "ShopProgress.png", {270, y - 30});
    bar->setPercentage(static_cast<float>(percent));
    createSprite(*bar, "ShopProgressBack.png", bar->centre(), -1);
}

void CarList::addTerms(int level, int invented) {
    switch (carTerms(level, invented)) {
        case CarTerms::Locked: return addLock(level);
        case CarTerms::ForCoins: return addCoinButton(level);
        case CarTerms::VideoOrCoins:
            // Drawn once for each list built. A row that draws the coin button joins coinRows_ and
            // so turns up in levelsSoldForCoins; one that draws the video button does not.
            return rng().below(2) == 1 ? addVideoButton(level) : addCoinButton(level);
        case CarTerms::ForDiamonds: return addDiamondButton(level);
    }
}

void CarList::addCoinButton(int level) {
    Button* button =
        addPurchaseButton("ShopPurchasebtn.png", buttonPlace(level), {Order::Kind::CarForCoins, level - 1});
    const Vec2 centre = button->centre();
    createSprite(*button, "ShopPurchasecoin.png", {30, centre.y + 5}, 2);
    // The price stays empty until refresh writes it, so refresh has to run before the list is
    // seen.
    Label* price = addLabel(*button, "",
                            {.at = centre + Vec2{30, 5}, .size = 60, .box = {100, 40}, .color = kPriceColor});

    // Hangs on the list, not on the button, so dimming the button leaves it alone. Frame 0 has to
    // agree with the first value of shownCoupon_.
    Sprite* coupon = createSprite(inner(), "ShopCoupon0.png", {385, button->y()}, 2);
    coupon->setScale(0.6f);
    coupon->setRotation(90);
    coinRows_.push_back({.level = level, .button = button, .price = price, .coupon = coupon});
}

void CarList::addDiamondButton(int level) {
    Button* button = addPurchaseButton("ShopPurchasebtn.png", buttonPlace(level),
                                       {Order::Kind::CarForDiamonds, level - 1});
    const Vec2 centre = button->centre();
    createSprite(*button, "ShopPurchasediamond.png", {40, centre.y + 5}, 2);
    addLabel(*button, std::to_string(carDiamondPrice(level)),
             {.at = centre + Vec2{25, 5}, .size = 40, .box = {100, 100}, .color = kPriceColor});
    diamondRows_.push_back({.level = level, .button = button});
}

void CarList::addVideoButton(int level) {
    Button* button = addPurchaseButton("ShopPurchaseFreeBtn.png", buttonPlace(level) + kInset,
                                       {Order::Kind::CarForVideo, level - 1});
    const Vec2 centre = button->centre();
    createSprite(*button, "ShopPurchasevideo.png", {20, centre.y}, 2, From::File);
    LabelCreate(*button, "WATCH AD",
                {.at = centre + Vec2{25, 0}, .size = 70, .box = {100, 60}, .color = kBlack});
}

void CarList::addLock(int level) {
    Button* lock = createButton(inner(), "ShopPurchaselock.png", buttonPlace(level) + kInset);
    const Vec2 centre = lock->centre();
    createSprite(*lock, "ShopPurchasebtnlock.png", {40, centre.y}, 2);
    createSprite(*lock, silhouetteFrame(level, stage_), centre + Vec2{25, 0}, 2)->setScale(0.15f);
}

Vec2 CarList::buttonPlace(int level) const {
    return {width() - 110, rowY(level - 1) - 40};
}

void CarList::refresh() {
    // The saved number is an index: below 0 no coupon is held, and one past the end of kCoupons is
    // cut to the last.
    const int coupon =
        std::min(store().get(keys::currentCoupon(stage_)), static_cast<int>(kCoupons.size()) - 1);
    // Notes the new coupon before the loop, so that every row gets the same answer. From 0 to 2
    // the frames change; from 2 to -1 the sprites are only hidden; from -1 back to 2 the frames
    // are set again.
    const bool isNewCoupon = std::exchange(shownCoupon_, coupon) != coupon && coupon >= 0;

    for (const CoinRow& row : coinRows_) {
        row.coupon->setVisible(coupon >= 0);
        if (isNewCoupon) row.coupon->setFrame(fmt::format("ShopCoupon{}.png", coupon));
        row.price->setText(valueConverter(toCoins(getStageCarPrice(row.level, stage_))));
        // Dims without removing the action, so an order can still arrive for a car the player
        // cannot pay.
        row.button->setOpacity(canPayCoinsForCar(row.level, stage_) ? 255 : kDimmed);
    }
    for (const DiamondRow& row : diamondRows_) {
        row.button->setOpacity(spendableDiamonds() >= carDiamondPrice(row.level) ? 255 : kDimmed);
    }
}

std::vector<int> CarList::levelsSoldForCoins() const {
    std::vector<int> levels;
    levels.reserve(coinRows_.size());
    for (const CoinRow& row : coinRows_) levels.push_back(row.level);
    return levels;
}

// The plain place, without the inset of video buttons and locks, converted to the screen at the
// time of the call.
Vec2 CarList::firstButtonPlace() const {
    return inner().toScreen(buttonPlace(1));
}

}  // namespace fennimore
