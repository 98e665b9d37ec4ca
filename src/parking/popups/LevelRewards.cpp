/*
 * Credits what a new player level brings and keeps the saved start of the ten-level bar.
 * `grantLevelReward` unlocks boosters by level, then adds a lane while the stage has fewer than
 * `kLaneCount`, and diamonds at a milestone; a random booster stands in when neither applies. The
 * result it returns is for display, as the credit has been made by then.
 */
#include "parking/popups/LevelRewards.h"

#include <array>

#include "core/state/State.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr int kLevelsOnBar = 10;

struct BoosterUnlock {
    int level;
    Booster booster;
};

constexpr std::array<BoosterUnlock, 5> kBoosterUnlocks{{
    {.level = 2, .booster = Booster::Oil},
    {.level = 2, .booster = Booster::MoneyTruck},
    {.level = 3, .booster = Booster::Speed2X},
    {.level = 4, .booster = Booster::Magnet},
    {.level = 6, .booster = Booster::Rainbow},
}};

struct DiamondBand {
    int fromCars;
    int least;
    int most;
};

constexpr std::array<DiamondBand, 9> kDiamondBands{{
    {.fromCars = 1, .least = 3, .most = 5},
    {.fromCars = 7, .least = 6, .most = 8},
    {.fromCars = 11, .least = 8, .most = 10},
    {.fromCars = 16, .least = 10, .most = 15},
    {.fromCars = 21, .least = 15, .most = 20},
    {.fromCars = 26, .least = 20, .most = 25},
    {.fromCars = 31, .least = 25, .most = 30},
    {.fromCars = 36, .least = 30, .most = 35},
    {.fromCars = 41, .least = 35, .most = 45},
}};

// True for 4, 7, 10, then 14, 17, 20, the places marked with a diamond on the popup's bar.
bool isMilestone(int level) {
    const int place = level % kLevelsOnBar;
    return place == 4 || place == 7 || place == 0;
}

void unlockBoosters(int level, int stage) {
    for (const BoosterUnlock& unlock : kBoosterUnlocks) {
        // The search goes on after a match, as level 2 unlocks two boosters.
        if (unlock.level != level) continue;
        setIsBoosterOpened(unlock.booster, stage);
        setTotalBoosterValue(unlock.booster, stage);
    }
}

}  // namespace

// The bands ascend, so the last one reached wins, and fewer than 1 car falls to the first. With 12
// cars and a roll of 7 the band is 8 to 10: 7 % 3 is 1, which gives 9 diamonds.
int milestoneDiamonds(int inventedCars, std::uint32_t roll) {
    DiamondBand reached = kDiamondBands.front();
    for (const DiamondBand& band : kDiamondBands) {
        if (inventedCars >= band.fromCars) reached = band;
    }
    return reached.least +
           static_cast<int>(roll % static_cast<std::uint32_t>(reached.most - reached.least + 1));
}

LevelReward grantLevelReward(int level, int stage) {
    unlockBoosters(level, stage);

    LevelReward reward;
    reward.lane = getTotalCarTrackOpenInStage(stage) < kLaneCount;
    if (reward.lane) setTotalCarTrackOpenInStage(stage);

    if (isMilestone(level)) {
        reward.diamonds = milestoneDiamonds(getHowManyCarsNumberOpenedInStage(stage), rng().next());
        INCDiamond(reward.diamonds);
    } else if (!reward.lane) {
        reward.booster = kBoosters[rng().next() % kBoosters.size()];
        logDebug("ra=={}", numberOf(*reward.booster));
        setTotalBoosterValue(*reward.booster, stage);
    }
    return reward;
}

// Level 1 gives 5, level 10 gives 95, and level 11 starts again at 5.
int levelBarPercent(int level) {
    // Each level has a tenth of the bar, which is filled to the middle of that tenth.
    return (level + kLevelsOnBar - 1) % kLevelsOnBar * 10 + 5;
}

int advanceLevelWindow(int level, int stage) {
    const Key<int> start = keys::levelUpWindowStart(stage);
    if (store().get(start) == 0) store().save(start, 1);
    // Read before the start moves on, so level 10 still shows the bar from 1 to 10, and the 11
    // saved below serves the next call.
    const int shown = readWithin(start, 1, kHighestPlayerLevel);
    if (level % kLevelsOnBar == 0) store().save(start, level + 1);
    return shown;
}

}  // namespace fennimore
