// What the shops sell besides cars, and what the silver gift box holds.
#pragma once

#include <array>
#include <string_view>

#include "core/state/Terms.h"

namespace fennimore {

/// A track or a coupon. Each kind is bought in the order of its table.
struct Perk {
    std::string_view description;
    // The description repeats this number in words, so the two have to be changed together.
    int percent;  ///< added to the earnings, or taken off the prices
    int energyPrice;
};

// The rows rise in both percentage and price. As a kind is bought in table order, a row's position
// is also its place in the sequence, and a new row in the middle shifts those after it.
inline constexpr std::array kTracks{
    Perk{.description = "Car earning increased by 10%", .percent = 10, .energyPrice = 50},
    Perk{.description = "Car earning increased by 20%", .percent = 20, .energyPrice = 200},
    Perk{.description = "Car earning increased by 40%", .percent = 40, .energyPrice = 500},
    Perk{.description = "Car earning increased by 60%", .percent = 60, .energyPrice = 1'000},
    Perk{.description = "Car earning increased by 80%", .percent = 80, .energyPrice = 5'000},
    Perk{.description = "Car earning increased by 100%", .percent = 100, .energyPrice = 10'000},
    Perk{.description = "Car earning increased by 120%", .percent = 120, .energyPrice = 50'000},
    Perk{.description = "Car earning increased by 140%", .percent = 140, .energyPrice = 100'000},
    Perk{.description = "Car earning increased by 160%", .percent = 160, .energyPrice = 500'000},
};

// The percentages stay below 100, so that no single coupon takes a price to zero: the last one,
// 85, leaves 15 of every 100 coins.
inline constexpr std::array kCoupons{
    Perk{.description = "All cars 5% off", .percent = 5, .energyPrice = 50},
    Perk{.description = "All cars 15% off", .percent = 15, .energyPrice = 500},
    Perk{.description = "All cars 25% off", .percent = 25, .energyPrice = 1'000},
    Perk{.description = "All cars 35% off", .percent = 35, .energyPrice = 5'000},
    Perk{.description = "All cars 45% off", .percent = 45, .energyPrice = 10'000},
    Perk{.description = "All cars 55% off", .percent = 55, .energyPrice = 100'000},
    Perk{.description = "All cars 65% off", .percent = 65, .energyPrice = 500'000},
    Perk{.description = "All cars 75% off", .percent = 75, .energyPrice = 1'000'000},
    Perk{.description = "All cars 85% off", .percent = 85, .energyPrice = 50'000'000},
};

/// Sold for either of its two prices.
struct EnergyPack {
    std::string_view name;
    // The name gives the same amount in short form: 20'000 is called 20K Energy.
    int energy;
    // A price here, whereas the diamonds and coins of a SilverGift are what the player receives.
    int diamonds;
    // The last pack's 20'000'000'000 does not fit a 32-bit integer, so this has to stay a wider
    // type.
    Coins coins;
};

// The first three packs cost 10'000 coins for each unit of energy, the last only 2'000. In
// diamonds a unit falls from 2 in the first pack to a thousandth in the last.
inline constexpr std::array kEnergyPacks{
    EnergyPack{.name = "5 Energy", .energy = 5, .diamonds = 10, .coins = 50'000},
    EnergyPack{.name = "2000 Energy", .energy = 2'000, .diamonds = 100, .coins = 20'000'000},
    EnergyPack{.name = "20K Energy", .energy = 20'000, .diamonds = 1'000, .coins = 200'000'000},
    EnergyPack{.name = "10M Energy", .energy = 10'000'000, .diamonds = 10'000, .coins = 20'000'000'000},
};

/// The box holds one of the two amounts.
struct SilverGift {
    // A bound for the count of opened cars that GiftShopPopup::drawPrize() passes to silverGift().
    int upToInvented;
    Coins coins;
    int diamonds;
};

// The bounds rise from row to row, not in even steps (15 is followed by 25), and end at
// kCarLevelCount. Coins and diamonds need not rise together: from 35 to 40 the coins stay at
// 500'000'000 while the diamonds go from 20 to 25.
inline constexpr std::array kSilverGifts{
    SilverGift{.upToInvented = 5, .coins = 10'000, .diamonds = 5},
    SilverGift{.upToInvented = 10, .coins = 50'000, .diamonds = 10},
    SilverGift{.upToInvented = 15, .coins = 500'000, .diamonds = 15},
    SilverGift{.upToInvented = 25, .coins = 5'000'000, .diamonds = 20},
    SilverGift{.upToInvented = 30, .coins = 50'000'000, .diamonds = 20},
    SilverGift{.upToInvented = 35, .coins = 500'000'000, .diamonds = 20},
    SilverGift{.upToInvented = 40, .coins = 500'000'000, .diamonds = 25},
    SilverGift{.upToInvented = 45, .coins = 5'000'000'000, .diamonds = 25},
    SilverGift{.upToInvented = kCarLevelCount, .coins = 50'000'000'000, .diamonds = 30},
};

}  // namespace fennimore
