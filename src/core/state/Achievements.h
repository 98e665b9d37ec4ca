// The achievements that every stage offers, and whether they are reached and claimed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Globals.h"

namespace fennimore {

inline constexpr int kAchievementCount = 51;

struct Achievement {
    enum class Counter {
        CarsInvented,
        Merges,
        MagnetUses,
        MoneyTruckUses,
        OilUses,
        RainbowUses,
        Speed2xUses,
        BoxDeliveries,
        LifetimeCoins,
        StagesUnlocked,
    };

    std::string_view title;
    std::string_view descriptionFormat;
    Counter counter;
    std::uint64_t threshold;
    int diamonds;

    std::string description(int stage) const;
    std::uint64_t count(int stage) const;
    /// 0..100, truncated.
    int percent(int stage) const;
};

/// A row's index is part of its saved claim, so rows may only be added at the end.
extern const std::array<Achievement, kAchievementCount> kAchievements;

/// Fills `globals.NumberLower`, once a launch.
void setNumberLowerValue();

bool isAchievementReached(int index, int stage);
/// Whether a reached achievement waits to be claimed.
bool isAchivmentAvailable(int stage = globals.WhichStageSelected);

/// Whether the achievement's reward was claimed.
bool GetAchivmentStatus(int index, int stage);
void SetAchivmentStatus(int index, int stage);

}  // namespace fennimore
