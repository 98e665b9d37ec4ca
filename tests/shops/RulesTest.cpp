/*
 * Checks the shop's arithmetic as plain functions, without a running game: which terms a level
 * sells on, how prices and scores are rounded, when an exchange is due and what a silver gift
 * holds. The expected values sit on the edges where a rule changes.
 */
#include "shops/Rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/state/Amounts.h"

namespace fennimore {
namespace {

/// A letter a level, in the order of CarTerms, without the locked levels at the end.
std::string termsOfAllLevels(int invented) {
    std::string row;
    for (int level = 1; level <= kCarLevelCount; ++level) {
        // The enum value picks the letter, so the string has to follow the order of CarTerms.
        row += "-c?d"[static_cast<int>(carTerms(level, invented))];
    }
    // With no level on sale the search gives npos, and adding 1 wraps it to 0, which leaves an
    // empty string.
    return row.substr(0, row.find_last_not_of('-') + 1);
}

TEST(ShopRules, TermsFollowTheHighestLevelInvented) {
    const std::pair<int, std::string> cases[]{
        {1, ""},
        {2, "c"},
        {3, "c"},
        {4, "cc"},
        {5, "c?d"},
        {49, std::string(45, 'c') + "?d"},
        {50, std::string(47, 'c') + "?dd"},
        {77, std::string(47, 'c') + "?dd"},
    };
    for (const auto& [invented, terms] : cases) EXPECT_EQ(termsOfAllLevels(invented), terms) << invented;
}

TEST(ShopRules, PricesAreWholeCoinsAndNeverWrap) {
    // 1001 x 1.8 is 1801.8, and the fraction is dropped.
    EXPECT_EQ(raisedPrice(1001), 1801u);
    // The raised price of 2.7e19 would not fit 64 bits, so it stops at the cap.
    EXPECT_EQ(raisedPrice(1.5e19), kMostCoins);
    // 950 less 15% is 807.5, and here the fraction is rounded up.
    EXPECT_EQ(discountedPrice(950, 15), 808u);
    EXPECT_EQ(discountedPrice(1e12, 85), 150'000'000'000u);
}

TEST(ShopRules, TrackFactorsAreSinglePrecision) {
    EXPECT_EQ(boostedScore(100, trackFactor(10)), 110u);
    // In single precision 1.4 lies slightly below its true value, so 139.99... is cut to 139.
    EXPECT_EQ(boostedScore(100, trackFactor(40)), 139u);
}

TEST(ShopRules, ExchangeComesEveryTenthPurchaseIfTheBiggerCarExists) {
    EXPECT_TRUE(isExchangeDue(10, 1, 3));
    EXPECT_TRUE(isExchangeDue(20, 1, 3));
    EXPECT_FALSE(isExchangeDue(0, 1, 3));
    EXPECT_FALSE(isExchangeDue(11, 1, 3));
    // The bigger car is two levels up, and level 3 does not exist when the last argument is 2.
    EXPECT_FALSE(isExchangeDue(10, 1, 2));
}

TEST(ShopRules, SilverGiftsGrowWithTheLevelsInvented) {
    const std::tuple<int, Coins, int> cases[]{
        {1, 10'000, 5},        {5, 10'000, 5},        {6, 50'000, 10},          {25, 5'000'000, 20},
        {35, 500'000'000, 20}, {36, 500'000'000, 25}, {46, 50'000'000'000, 30}, {99, 50'000'000'000, 30},
    };
    // Coins and diamonds change at different levels: from 35 to 36 the diamonds go from 20 to 25
    // while the coins stay.
    for (const auto& [invented, coins, diamonds] : cases) {
        EXPECT_EQ(silverGift(invented).coins, coins) << invented;
        EXPECT_EQ(silverGift(invented).diamonds, diamonds) << invented;
    }
}

}  // namespace
}  // namespace fennimore
