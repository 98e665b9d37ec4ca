// The shops' arithmetic, on plain values.
#pragma once

#include "shops/Catalogue.h"

namespace fennimore {

/// What a car level is sold for. `VideoOrCoins` is settled by a toss each time the shop opens.
enum class CarTerms { Locked, ForCoins, VideoOrCoins, ForDiamonds };

/// The newest levels are not for sale, the next cost diamonds or a video, and the older ones coins.
CarTerms carTerms(int level, int invented);

constexpr int carDiamondPrice(int level) {
    return 5 * level;
}

/// A level's price after one has been bought for coins.
Coins raisedPrice(double price);
Coins discountedPrice(double price, int percent);

float trackFactor(int boostPercent);
Coins boostedScore(double score, float factor);

/// How many levels above the chosen car the exchange offer's car is.
inline constexpr int kExchangeLevelGain = 2;

/// Whether a coin purchase of `level` is met by the exchange offer, after so many `purchases`.
bool isExchangeDue(int purchases, int level, int invented);

const SilverGift& silverGift(int invented);

}  // namespace fennimore
