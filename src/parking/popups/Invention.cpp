/*
 * Works out what a car level earns and how fast it runs, and books a newly invented level in a
 * stage. Until a level is booked, its figures are computed from the configuration. Booking copies
 * them into the stage's saved state, and a flag per level and stage tells `figuresOf` which source
 * to use.
 */
#include "parking/popups/Invention.h"

#include "core/state/State.h"

namespace fennimore {
namespace {

constexpr int kLevelThatOpensNextStage = 26;

bool detailsCopied(int level, int stage) {
    return store().get(keys::carDetailsCopied(level, stage));
}

CarFigures shippedFigures(int level, int stage) {
    const CarConfig car = carConfig(stage, level);
    return {.scorePerSecond = scoreOnTrack(car.score, getCurrentEarningOfCarTrack(stage)),
            .speed = car.speed};
}

/// From here on the saved figures hold: purchases raise the price, and tracks the score.
void copyCarDetails(int level, int stage) {
    if (detailsCopied(level, stage)) return;
    const CarFigures figures = shippedFigures(level, stage);
    setStageCarRunningScorePerSecond(level, figures.scorePerSecond, stage);
    setSpeedOfRunningCarInStage(level, figures.speed, stage);
    setStageCarPrice(level, carConfig(stage, level).price, stage);
    // Set last, so that a copy cut short is made again from the start.
    store().save(keys::carDetailsCopied(level, stage), true);
}

}  // namespace

// True for 6, for the odd levels from 9 to 21, and for every level from 22 on: 9 and 11 pass, 10
// and 20 do not.
bool raisesDropBox(int level) {
    return level == 6 || (level >= 9 && level % 2 == 1) || level >= 22;
}

Coins scoreOnTrack(Coins score, float trackFactor) {
    return toCoins(trackFactor * static_cast<float>(score));
}

CarFigures figuresOf(int level, int stage) {
    if (!detailsCopied(level, stage)) return shippedFigures(level, stage);
    return {.scorePerSecond = toCoins(getStageCarRunningScorePerSecond(level, stage)),
            .speed = getSpeedOfRunningCarInStage(level, stage)};
}

void bookInvention(int level, int stage) {
    if (level <= getHowManyCarsNumberOpenedInStage(stage) || level > kCarLevelCount) return;
    setHowManyCarsNumberOpenedInStage(stage);
    if (level == kLevelThatOpensNextStage) setTotalUnlockGameStage();
    if (raisesDropBox(level)) setStageCarOpenInBox(stage);
    copyCarDetails(level, stage);
}

}  // namespace fennimore
