// The game's measures and the kinds of things it counts. Stages, car levels, blocks and lanes are
// numbered from 1.
#pragma once

#include <array>
#include <cstdint>

namespace fennimore {

using Coins = std::uint64_t;

inline constexpr int kStageCount = 3;
inline constexpr int kCarLevelCount = 50;
inline constexpr int kParkingBlockCount = 12;
/// The lot has room for more blocks than a game opens.
inline constexpr int kMostBlocks = 15;
inline constexpr int kLaneCount = 10;
/// The track slot after the lanes.
inline constexpr int kMoneyTruckSlot = 11;

// Far beyond any game, and far from overflowing.
inline constexpr int kHighestPlayerLevel = 1'000'000;
inline constexpr int kHighestCarSpeed = 1000;

constexpr bool isCarLevel(int level) {
    return level >= 1 && level <= kCarLevelCount;
}

/// The language id under which the texts appear as written.
inline constexpr int kEnglish = 13;

/// The numbers are part of the saved keys.
enum class Booster { Oil = 1, Magnet, Speed2X, Rainbow, MoneyTruck };

inline constexpr std::array kBoosters{Booster::Oil, Booster::Magnet, Booster::Speed2X, Booster::Rainbow,
                                      Booster::MoneyTruck};

constexpr int numberOf(Booster booster) {
    return static_cast<int>(booster);
}

}  // namespace fennimore
