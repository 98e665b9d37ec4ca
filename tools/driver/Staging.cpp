/*
 * Moves a game's state forward through its own setters, one level, lane or unit at a time, up to
 * the count asked for.
 */
#include "driver/Staging.h"

#include "core/state/State.h"

namespace fennimore {

void inventUpTo(int level, int stage) {
    // Starts after the levels already opened: with 3 open and level 5, it handles 4 and 5; with 5
    // open, none.
    for (int next = getHowManyCarsNumberOpenedInStage(stage) + 1; next <= level; ++next) {
        const CarConfig car = carConfig(stage, next);
        setHowManyCarsNumberOpenedInStage(stage);
        setStageCarPrice(next, car.price, stage);
        setStageCarRunningScorePerSecond(next, car.score, stage);
        setSpeedOfRunningCarInStage(next, car.speed, stage);
        store().save(keys::carDetailsCopied(next, stage), true);
    }
}

void openLanes(int count, int stage) {
    while (getTotalCarTrackOpenInStage(stage) < count) setTotalCarTrackOpenInStage(stage);
}

void grant(Booster booster, int count, int stage) {
    // Unlocks even when count is 0.
    setIsBoosterOpened(booster, stage);
    for (int unit = 0; unit < count; ++unit) setTotalBoosterValue(booster, stage);
}

void stockBoosters(int count, int stage) {
    for (const Booster booster : kBoosters) grant(booster, count, stage);
}

}  // namespace fennimore
