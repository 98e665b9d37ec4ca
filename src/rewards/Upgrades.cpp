#include "rewards/Upgrades.h"

#include "core/state/State.h"
#include "engine/platform/Clock.h"

namespace fennimore {
namespace {

constexpr int kTimeTravelSeconds = 3 * kSecondsPerDay;
constexpr int kShortestBoxInterval = 1;

}  // namespace

using enum Upgrade::Effect;

bool Upgrade::isLocked(int stage) const {
    return booster && !getIsBoosterOpened(*booster, stage);
}

bool Upgrade::isSoldOut(int stage) const {
    if (effect == DoubleForever) return store().get(keys::doubleCoinsForever);
    if (effect == FasterBox) return getSpeedOfBoxProgress(stage) <= kShortestBoxInterval;
    return false;
}

bool Upgrade::canBuy(int diamonds, int stage) const {
    return diamonds >= price && !isLocked(stage) && !isSoldOut(stage);
}

void Upgrade::apply(int stage) const {
    if (isSoldOut(stage)) return;
    switch (effect) {
        case BoosterUnit: return setTotalBoosterValue(booster.value(), stage);
        case TimeTravel:
            return INCCoin(toCoins(getStageCarTotalEarningPerSecond(stage) * kTimeTravelSeconds), stage);
        case DoubleBalance: return INCCoin(coinBalance(stage), stage);
        case DoubleForever: return store().save(keys::doubleCoinsForever, true);
        case FasterBox: return setSpeedOfBoxProgress(getSpeedOfBoxProgress(stage) - 1, stage);
    }
}

}  // namespace fennimore
