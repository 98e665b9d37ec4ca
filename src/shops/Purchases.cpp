/*
 * Applies each purchase to the saved state. Buying a car for coins raises the level's price for
 * the next one, while perks rewrite the saved scores or prices in place. The old figures are not
 * kept, so calling a perk function twice applies its percentage twice. `prepareShop` can be
 * repeated, because a marker per stage and list limits each set of starting values to one write.
 */
#include "shops/Purchases.h"

#include <algorithm>

#include "core/state/State.h"
#include "engine/platform/Log.h"
#include "shops/Rules.h"

namespace fennimore {

namespace {

// Index 0 is a real track or coupon, so "none" needs a value outside the lists.
constexpr int kNoneBought = -1;

void countPurchase(int level, int stage) {
    setTotalCarPurchasedInStage(stage);
    setTotalParticularCarPurchasedInStage(level, stage);
}

/// True only the first time it is asked for a marker.
bool isFirstVisit(const Key<bool>& marker) {
    if (store().get(marker)) return false;
    store().set(marker, true);
    return true;
}

}  // namespace

void prepareShop(int stage) {
    if (isFirstVisit(keys::carShopPrepared(stage))) store().save(keys::appliedDiscount(stage), 0);
    if (isFirstVisit(keys::trackShopPrepared(stage))) {
        store().set(keys::tracksOffered(stage), 1);
        store().save(keys::currentTrack(stage), kNoneBought);
    }
    if (isFirstVisit(keys::couponShopPrepared(stage))) {
        store().set(keys::couponsOffered(stage), 1);
        store().save(keys::currentCoupon(stage), kNoneBought);
    }
}

bool canPayCoinsForCar(int level, int stage) {
    return getCoin(stage) >= getStageCarPrice(level, stage);
}

void payCoinsForCar(int level, int stage) {
    // Read before it is raised: at a price of 100 the player pays 100, and the next car costs 180.
    const double price = getStageCarPrice(level, stage);
    DECCoin(toCoins(price), stage);
    setStageCarPrice(level, raisedPrice(price), stage);
    countPurchase(level, stage);
}

void payDiamondsForCar(int level, int stage) {
    DC_setTotalPurchaseCarUsingDiamond(stage);
    // Five diamonds per level, so level 4 costs 20; the coin price stays as it was.
    DECDiamond(carDiamondPrice(level));
    countPurchase(level, stage);
}

void buyTrack(int index, int stage) {
    const Perk& track = kTracks[index];
    DECGrocery(track.energyPrice);
    store().save(keys::currentTrack(stage), index);
    logDebug("Stage {} now runs on track {}", stage, index);

    const float factor = trackFactor(track.percent);
    setCurrentEarningOfCarTrack(factor, stage);
    for (int level = 1; level <= getHowManyCarsNumberOpenedInStage(stage); ++level) {
        const double score = getStageCarRunningScorePerSecond(level, stage);
        // With a track of 50 percent and then one of 100, a score of 10 goes to 15 and then to 30.
        setStageCarRunningScorePerSecond(level, boostedScore(score, factor), stage);
    }
}

void buyCoupon(int index, std::span<const int> levels, int stage) {
    const Perk& coupon = kCoupons[index];
    DECGrocery(coupon.energyPrice);
    store().save(keys::currentCoupon(stage), index);
    store().save(keys::appliedDiscount(stage), coupon.percent);
    for (const int level : levels) {
        // A price of 200 at 15 percent is saved as 170, and a later raise works from that.
        setStageCarPrice(level, discountedPrice(getStageCarPrice(level, stage), coupon.percent), stage);
    }
}

}  // namespace fennimore
