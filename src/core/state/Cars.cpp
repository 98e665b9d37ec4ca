/*
 * Reads and writes the saved figures of car levels, under keys made of level and stage, or of the
 * stage alone for its totals. Plain setters replace a figure, while the counting ones change it by
 * one. Only the number of invented levels and the speed are brought into range when read.
 */
#include "core/state/Cars.h"

#include <algorithm>

#include "core/state/Configuration.h"
#include "core/state/Counters.h"

namespace fennimore {

int getHowManyCarsNumberOpenedInStage(int stage) {
    return readWithin(keys::inventedCars(stage), 0, kCarLevelCount);
}

void setHowManyCarsNumberOpenedInStage(int stage) {
    increase(keys::inventedCars(stage));
}

double getStageCarPrice(int level, int stage) {
    return store().get(keys::carPrice(level, stage));
}

// A double holds whole numbers exactly up to 2^53, so a larger price may be saved slightly
// rounded.
void setStageCarPrice(int level, Coins price, int stage) {
    store().save(keys::carPrice(level, stage), static_cast<double>(price));
}

double getStageCarRunningScorePerSecond(int level, int stage) {
    return store().get(keys::carScore(level, stage));
}

void setStageCarRunningScorePerSecond(int level, Coins score, int stage) {
    store().save(keys::carScore(level, stage), static_cast<double>(score));
}

int getSpeedOfRunningCarInStage(int level, int stage) {
    const int saved = readWithin(keys::carSpeed(level, stage), 0, kHighestCarSpeed);
    // A level keeps the speed that it had when it was invented. Where the figures have since lowered it,
    // the lower one holds, since a faster car would earn nothing from the 2X booster.
    const int configured = carConfig(stage, level).speed;
    // With 5 configured, a saved 7 gives 5 and a saved 3 stays 3. A configured 0, as for a level
    // that does not exist, sets no cap.
    return configured > 0 ? std::min(saved, configured) : saved;
}

void setSpeedOfRunningCarInStage(int level, int speed, int stage) {
    store().save(keys::carSpeed(level, stage), speed);
}

void DECSpeedOfRunningCarInStage(int level, int stage) {
    decrease(keys::carSpeed(level, stage));
}

int getTotalTimesParticularCarMergedInStage(int level, int stage) {
    return store().get(keys::mergesOfCar(level, stage));
}

// Raises the stage's total too, so a caller must not add to that total for the same merge.
void setTotalTimesParticularCarMergedInStage(int level, int stage) {
    increase(keys::mergesOfCar(level, stage));
    setTotalCarMergedInStage(stage);
}

int getTotalCarMergedInStage(int stage) {
    return store().get(keys::merges(stage));
}

void setTotalCarMergedInStage(int stage) {
    increase(keys::merges(stage));
}

int getTotalParticularCarPurchasedInStage(int level, int stage) {
    return store().get(keys::purchasesOfCar(level, stage));
}

void setTotalParticularCarPurchasedInStage(int level, int stage) {
    increase(keys::purchasesOfCar(level, stage));
}

int getTotalCarPurchasedInStage(int stage) {
    return store().get(keys::purchases(stage));
}

void setTotalCarPurchasedInStage(int stage) {
    increase(keys::purchases(stage));
}

}  // namespace fennimore
