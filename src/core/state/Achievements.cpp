/*
 * Measures a stage's progress against a fixed table of goals and keeps track of which rewards were
 * claimed. `Achievement::count` picks the saved counter that a row names, and both `percent` and
 * `isAchievementReached` build on it. The latter compares with the thresholds copied into
 * `globals.NumberLower`, so `setNumberLowerValue` must run before it or `isAchivmentAvailable` is
 * called. Reaching a goal is worked out afresh at each call; only the claim is stored.
 */
#include "core/state/Achievements.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Globals.h"
#include "core/state/State.h"

namespace fennimore {

using enum Achievement::Counter;

// Title, description, counter, threshold, diamonds.
constexpr std::array<Achievement, kAchievementCount> kAchievements{{
    {"Let's Invent", "Invent 5 Cars in Stage{}", CarsInvented, 5, 1},
    {"Beginner", "Merge 25 Cars in Stage{}", Merges, 25, 1},
    {"Survival", "Merge 50 Cars in Stage{}", Merges, 50, 2},
    {"Skillful", "Merge 200 Cars in Stage{}", Merges, 200, 3},
    {"Expert", "Merge 450 Cars in Stage{}", Merges, 450, 4},
    {"I Like It", "Invent 20 Cars in Stage{}", CarsInvented, 20, 2},
    {"Invention Love", "Invent 25 Cars in Stage{}", CarsInvented, 25, 3},
    {"I Got This", "Invent 40 Cars in Stage{}", CarsInvented, 40, 4},
    {"I'm Loving It", "Invent 50 Cars in Stage{}", CarsInvented, 50, 1},
    {"Magnet Power", "Use Magnet Booster 5 Times in Stage{}", MagnetUses, 5, 2},
    {"Magnet Star", "Use Magnet Booster 10 Times in Stage{}", MagnetUses, 10, 3},
    {"Magnet King", "Use Magnet Booster 25 Times in Stage{}", MagnetUses, 25, 1},
    {"Money Truck Power", "Use Money Truck Booster 5 Times in Stage{}", MoneyTruckUses, 5, 2},
    {"Money Truck Star", "Use Money Truck Booster 10 Times in Stage{}", MoneyTruckUses, 10, 3},
    {"Money Truck King", "Use Money Truck Booster 25 Times in Stage{}", MoneyTruckUses, 25, 1},
    {"Oil Power", "Use Oil Booster 5 Times in Stage{}", OilUses, 5, 2},
    {"Oil Star", "Use Oil Booster 10 Times in Stage{}", OilUses, 10, 3},
    {"Oil King", "Use Oil Booster 25 Times in Stage{}", OilUses, 25, 1},
    {"Rainbow Power", "Use Rainbow Booster 5 Times in Stage{}", RainbowUses, 5, 2},
    {"Rainbow Star", "Use Rainbow Booster 10 Times in Stage{}", RainbowUses, 10, 3},
    {"Rainbow King", "Use Rainbow Booster 25 Times in Stage{}", RainbowUses, 25, 1},
    {"Nitro Power", "Use Nitro Speed Booster 5 Times in Stage{}", Speed2xUses, 5, 2},
    {"Nitro Star", "Use Nitro Speed Booster 10 Times in Stage{}", Speed2xUses, 10, 3},
    {"Nitro King", "Use Nitro Speed Booster 25 Times in Stage{}", Speed2xUses, 25, 1},
    {"Box Power", "Get 5 Cars From The Box in Stage{}", BoxDeliveries, 5, 2},
    {"Box Star", "Get 10 Cars From The Box in Stage{}", BoxDeliveries, 10, 3},
    {"Box King", "Get 25 Cars From The Box in Stage{}", BoxDeliveries, 25, 1},
    {"Let's Start", "Make 5000 Coins in Stage{}", LifetimeCoins, 5000, 2},
    {"Double It", "Make 10,000 Coins in Stage{}", LifetimeCoins, 10'000, 2},
    {"More Coins", "Make 20,000 Coins in Stage{}", LifetimeCoins, 20'000, 2},
    {"Not Enough", "Make 40,000 Coins in Stage{}", LifetimeCoins, 40'000, 2},
    {"I need Coins", "Make 60,000 Coins in Stage{}", LifetimeCoins, 60'000, 3},
    {"6 Digit Coins", "Make 80,000 Coins in Stage{}", LifetimeCoins, 80'000, 3},
    {"Double Trouble", "Make 3,20,000 Coins in Stage{}", LifetimeCoins, 320'000, 3},
    {"Millionaire", "Make 6,40,000 Coins in Stage{}", LifetimeCoins, 640'000, 3},
    {"Car & Coins", "Make 2.56M Coins in Stage{}", LifetimeCoins, 2'560'000, 4},
    {"Racing Tracks", "Make 5.12M Coins in Stage{}", LifetimeCoins, 5'120'000, 4},
    {"Middle Class", "Make 20.48M Coins in Stage{}", LifetimeCoins, 20'480'000, 4},
    {"Clinking Coins", "Make 40.96M Coins in Stage{}", LifetimeCoins, 40'960'000, 5},
    {"Trillionaire", "Make 163.84M Coins in Stage{}", LifetimeCoins, 163'840'000, 5},
    {"Stable Cars", "Make 1.31Tri Coins in Stage{}", LifetimeCoins, 1'310'000'000'000, 5},
    {"Speed Dependent", "Make 5.24Tri Coins in Stage{}", LifetimeCoins, 5'240'000'000'000, 5},
    {"Coin Solvency", "Make 10.48Tri Coins in Stage{}", LifetimeCoins, 10'480'000'000'000, 5},
    {"Upper Middle Class", "Make 41.94Tri Coins in Stage{}", LifetimeCoins, 41'940'000'000'000, 6},
    {"Increasing Digits", "Make 167.77Tri Coins in Stage{}", LifetimeCoins, 167'770'000'000'000, 6},
    {"Coins Of The Car", "Make 1.34Qua Coins in Stage{}", LifetimeCoins, 1'340'000'000'000'000, 6},
    {"The Racing Coins", "Make 5.36Qua Coins in Stage{}", LifetimeCoins, 5'360'000'000'000'000, 7},
    {"Coin Man", "Make 21.47Qua Coins in Stage{}", LifetimeCoins, 21'470'000'000'000'000, 7},
    {"I Got Some", "Make 42.94Qua Coins in Stage{}", LifetimeCoins, 42'940'000'000'000'000, 8},
    {"Coin Crush", "Make 171.78Qua Coins in Stage{}", LifetimeCoins, 171'780'000'000'000'000, 9},
    {"Legend", "Unlock All Tracks", StagesUnlocked, 3, 10},
}};

// The format comes from the table at run time, hence `fmt::runtime`, which gives up the
// compile-time check. A text without a placeholder, such as that of "Legend", simply ignores the
// stage.
std::string Achievement::description(int stage) const {
    return fmt::format(fmt::runtime(descriptionFormat), stage);
}

std::uint64_t Achievement::count(int stage) const {
    // A negative count becomes 0 first. Cast directly, -1 would turn into the largest 64-bit value
    // and reach every goal at once.
    const auto widen = [](int count) { return static_cast<std::uint64_t>(std::max(count, 0)); };
    switch (counter) {
        case CarsInvented: return widen(getHowManyCarsNumberOpenedInStage(stage));
        case Merges: return widen(getTotalCarMergedInStage(stage));
        case MagnetUses: return widen(getTotalMagnetBoosterUsed(stage));
        case MoneyTruckUses: return widen(getTotalMoneyTruckBoosterUsed(stage));
        case OilUses: return widen(getTotalOilBoosterUsed(stage));
        case RainbowUses: return widen(getTotalRainbowBoosterUsed(stage));
        case Speed2xUses: return widen(getTotalSpeed2xBoosterUsed(stage));
        case BoxDeliveries: return widen(getTotalBoxPowerBoosterUsed(stage));
        // Not widened like the others: coin totals run far beyond an `int`, as the thresholds up
        // to 171,780,000,000,000,000 show.
        case LifetimeCoins: return getTotalEarningCoin(stage);
        // The one counter that takes no stage, so its progress is the same whichever stage asks.
        case StagesUnlocked: return widen(getTotalUnlockGameStage());
    }
    // Reached only by a value that is none of the enumerators; a new counter needs its own case
    // above, or its goal stays at 0.
    return 0;
}

int Achievement::percent(int stage) const {
    // Keeps every threshold low enough to be multiplied by 100 below. The largest gives
    // 17,178,000,000,000,000,000, which still fits in 64 unsigned bits, whose limit is about
    // 18,446,000,000,000,000,000.
    static_assert(std::ranges::max(kAchievements, {}, &Achievement::threshold).threshold <= kMostCoins / 100);
    // The count is capped before the multiplication, which both limits the result to 100 and
    // prevents overflow. 13 merges of 25 give 1300 / 25 = 52; 199 of 200 give 99, so 100 appears
    // only when the goal is reached. Thresholds must not be 0, as they are the divisor.
    return static_cast<int>(std::min(count(stage), threshold) * 100 / threshold);
}

// Copies the thresholds in table order, so that one index fits both lists. It appends without
// clearing, so a second call would leave every threshold in the list twice.
void setNumberLowerValue() {
    for (const auto& achievement : kAchievements) globals.NumberLower.push_back(achievement.threshold);
}

bool GetAchivmentStatus(int index, int stage) {
    return store().get(keys::achievementClaimed(index, stage));
}

// Only records the claim. Whether the goal is reached, and the payment of the diamonds, are the
// caller's concern.
void SetAchivmentStatus(int index, int stage) {
    store().save(keys::achievementClaimed(index, stage), true);
}

// An index outside the table throws from `at` instead of reading past the end.
bool isAchievementReached(int index, int stage) {
    return kAchievements.at(index).count(stage) >= globals.NumberLower.at(index);
}

bool isAchivmentAvailable(int stage) {
    for (int index = 0; index < kAchievementCount; ++index) {
        // A goal that is reached and already claimed does not count, so the answer turns false
        // once the last waiting reward is taken. The search stops at the first match.
        if (isAchievementReached(index, stage) && !GetAchivmentStatus(index, stage)) return true;
    }
    return false;
}

}  // namespace fennimore
