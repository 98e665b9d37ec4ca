/*
 * Decides whether an upgrade can be bought and carries out its effect on the saved state. The
 * checks build on one another: canBuy() wants enough diamonds, no lock and a false addsNothing(),
 * which itself includes isSoldOut(). apply() repeats only addsNothing(), so price and lock are the
 * caller's business. Both take the coin amount from coinsAdded() and so agree on it.
 */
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
    // Each purchase takes 1 off: from 3 there are two to buy, to 2 and to 1, and then the row is
    // sold out.
    if (effect == FasterBox) return getSpeedOfBoxProgress(stage) <= kShortestBoxInterval;
    return false;
}

bool Upgrade::addsNothing(int stage) const {
    const bool paysCoins = effect == TimeTravel || effect == DoubleBalance;
    return isSoldOut(stage) || (paysCoins && coinsAdded(stage) == 0);
}

bool Upgrade::canBuy(int diamonds, int stage) const {
    return diamonds >= price && !isLocked(stage) && !addsNothing(stage);
}

Coins Upgrade::coinsAdded(int stage) const {
    switch (effect) {
        // At 10 coins a second, three days give 10 * 259,200 = 2,592,000 coins.
        case TimeTravel: return toCoins(getStageCarTotalEarningPerSecond(stage) * kTimeTravelSeconds);
        // Adding the balance to itself doubles it: 700 becomes 1,400. An empty balance gives 0,
        // which addsNothing() turns down.
        case DoubleBalance: return coinBalance(stage);
        default: return 0;
    }
}

void Upgrade::apply(int stage) const {
    if (addsNothing(stage)) return;
    switch (effect) {
        // value() throws if the booster is missing, so an entry that keeps the default effect has
        // to name one.
        case BoosterUnit: return setTotalBoosterValue(booster.value(), stage);
        case TimeTravel:
        case DoubleBalance: return INCCoin(coinsAdded(stage), stage);
        case DoubleForever: return store().save(keys::doubleCoinsForever, true);
        case FasterBox: return setSpeedOfBoxProgress(getSpeedOfBoxProgress(stage) - 1, stage);
    }
}

}  // namespace fennimore
