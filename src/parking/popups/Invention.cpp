#include "parking/popups/Invention.h"

#include "core/state/State.h"

namespace fennimore {
namespace {

constexpr int kLevelThatOpensNextStage = 26;

/// From here on the saved figures hold: purchases raise the price, and tracks the score.
void copyCarDetails(int level, int stage) {
    if (store().get(keys::carDetailsCopied(level, stage))) return;
    const CarConfig car = carConfig(stage, level);
    setStageCarRunningScorePerSecond(level, scoreOnTrack(car.score, getCurrentEarningOfCarTrack(stage)),
                                     stage);
    setSpeedOfRunningCarInStage(level, car.speed, stage);
    setStageCarPrice(level, car.price, stage);
    store().save(keys::carDetailsCopied(level, stage), true);
}

}  // namespace

bool raisesDropBox(int level) {
    return level == 6 || (level >= 9 && level % 2 == 1) || level >= 22;
}

Coins scoreOnTrack(Coins score, float trackFactor) {
    return toCoins(trackFactor * static_cast<float>(score));
}

void bookInvention(int level, int stage) {
    if (level <= getHowManyCarsNumberOpenedInStage(stage) || level > kCarLevelCount) return;
    setHowManyCarsNumberOpenedInStage(stage);
    if (level == kLevelThatOpensNextStage) setTotalUnlockGameStage();
    if (raisesDropBox(level)) setStageCarOpenInBox(stage);
    copyCarDetails(level, stage);
}

}  // namespace fennimore
