/*
 * Works out terms, prices and offers from its arguments and constants alone, reading no saved
 * state, so the same input gives the same answer.
 */
#include "shops/Rules.h"

#include <algorithm>

#include "core/state/Amounts.h"

namespace fennimore {

namespace {

constexpr double kPriceGrowth = 1.8;
constexpr int kPurchasesPerExchange = 10;
/// Until so many levels are invented, cars sell for coins only.
constexpr int kInventedForPremium = 5;

}  // namespace

CarTerms carTerms(int level, int invented) {
    using enum CarTerms;
    if (invented >= kCarLevelCount) {
        // Nothing is left to invent, so nothing is held back.
        const int age = kCarLevelCount - level;
        return age < 2 ? ForDiamonds : age == 2 ? VideoOrCoins : ForCoins;
    }
    // With 6 levels invented and more to come, 6 and 5 are locked, 4 costs diamonds, 3 is video or
    // coins, and 2 and 1 are for coins. A level not yet invented has a negative age and is locked
    // too.
    const int age = invented - level;
    const int heldBack = invented <= 2 ? 1 : 2;
    if (age < heldBack) return Locked;
    if (invented < kInventedForPremium) return ForCoins;
    return age == 2 ? ForDiamonds : age == 3 ? VideoOrCoins : ForCoins;
}

Coins raisedPrice(double price) {
    return toCoins(price * kPriceGrowth);
}

Coins discountedPrice(double price, int percent) {
    return saturatingSubtract(toCoins(price), toCoins(price * percent / 100));
}

float trackFactor(int boostPercent) {
    return static_cast<float>(boostPercent) / 100 + 1;
}

Coins boostedScore(double score, float factor) {
    return toCoins(score * static_cast<double>(factor));
}

bool isExchangeDue(int purchases, int level, int invented) {
    // Zero purchases would pass the remainder test, hence the first check. At 10 purchases, level
    // 3 qualifies if at least 5 levels are invented.
    return purchases > 0 && purchases % kPurchasesPerExchange == 0 && level + kExchangeLevelGain <= invented;
}

const SilverGift& silverGift(int invented) {
    // Finds the first gift whose limit is not below `invented`. The table has to be sorted by that
    // limit and reach `kCarLevelCount`, or the search could return the end, which must not be
    // dereferenced.
    return *std::ranges::lower_bound(kSilverGifts, std::min(invented, kCarLevelCount), {},
                                     &SilverGift::upToInvented);
}

}  // namespace fennimore
