/*
 * Fills a new save with the starting state, and keeps the count of unlocked stages and the
 * tutorial's step. The install prepares every stage at once, so that unlocking one later only
 * raises a count.
 */
#include "core/state/Progress.h"

#include "core/state/State.h"

namespace fennimore {
namespace {

constexpr Coins kFirstCoins = 500;
constexpr int kFirstDiamonds = 10;
constexpr int kFirstEnergy = 100;
constexpr int kFirstBoxInterval = 10;
constexpr int kFirstBlock = 1;
constexpr int kFirstCar = 1;
constexpr int kNoTrackBought = -1;

// Needs a save without earlier values: several steps add to what is there, so a second run would
// raise the blocks by `kParkingBlockCount` again.
void installStage(int stage) {
    setDEfCoin(kFirstCoins, stage);
    INCStageLevelNumber(stage);

    increase(keys::openBlocks(stage), kParkingBlockCount);
    setCarNumberAtParkingBlock(kFirstBlock, kFirstCar, stage);
    setSpeedOfBoxProgress(kFirstBoxInterval, stage);
    setStageCarOpenInBox(stage);

    setTotalCarTrackOpenInStage(stage);
    setCurrentEarningOfCarTrack(1, stage);

    // The first car's score, speed and price are copied from the stage's configuration into the
    // save, where later reads look for them.
    const CarConfig car = carConfig(stage, kFirstCar);
    setStageCarRunningScorePerSecond(kFirstCar, car.score, stage);
    setSpeedOfRunningCarInStage(kFirstCar, car.speed, stage);
    setStageCarPrice(kFirstCar, car.price, stage);
    setHowManyCarsNumberOpenedInStage(stage);
}

}  // namespace

void defineAllTheThingsWhenGameInstall() {
    const Store::Transaction wholeInstall;
    setTotalUnlockGameStage();
    setDEfDiamond(kFirstDiamonds);
    setDEfGrocery(kFirstEnergy);
    for (int stage = 1; stage <= kStageCount; ++stage) installStage(stage);
    store().save(keys::currentTrack(globals.WhichStageSelected), kNoTrackBought);
}

int getTotalUnlockGameStage() {
    return store().get(keys::unlockedStages);
}

void setTotalUnlockGameStage() {
    // Stops at `kStageCount`; the call at the install takes the count from 0 to 1.
    if (getTotalUnlockGameStage() < kStageCount) increase(keys::unlockedStages);
}

int getWalkThroughHintStep() {
    return store().get(keys::walkThroughStep);
}

void setWalkThroughHintStep() {
    increase(keys::walkThroughStep);
}

void goToLesson(int step) {
    store().save(keys::walkThroughStep, step);
}

}  // namespace fennimore
