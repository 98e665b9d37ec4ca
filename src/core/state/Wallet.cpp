/*
 * Reads and changes the saved balances directly in the store and holds no copy of its own. Coins
 * lie there as doubles, and the whole-coin readers convert them with `toCoins`. A credit to the
 * purse also raises the stage's lifetime total, while a debit or a plain set leaves that total
 * alone.
 */
#include "core/state/Wallet.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/state/Counters.h"

namespace fennimore {

double getCoin(int stage) {
    return store().get(keys::coins(stage));
}

Coins coinBalance(int stage) {
    return toCoins(getCoin(stage));
}

// The sum is formed as a double, so it cannot wrap round before the cap at `kMostCoins`. The
// lifetime total receives the full amount even where the cap cuts the purse.
void INCCoin(Coins amount, int stage) {
    const double sum = getCoin(stage) + static_cast<double>(amount);
    store().set(keys::coins(stage), std::min(sum, static_cast<double>(kMostCoins)));
    setTotalEarningCoin(amount, stage);
}

void DECCoin(Coins amount, int stage) {
    // A debit beyond the balance is saved as a negative purse: 50 less 80 gives -30.
    store().save(keys::coins(stage), getCoin(stage) - static_cast<double>(amount));
}

void setDEfCoin(Coins value, int stage) {
    store().save(keys::coins(stage), static_cast<double>(value));
}

Coins getTotalEarningCoin(int stage) {
    return toCoins(store().get(keys::lifetimeCoins(stage)));
}

void setTotalEarningCoin(Coins amount, int stage) {
    const Coins total = saturatingAdd(getTotalEarningCoin(stage), amount);
    store().save(keys::lifetimeCoins(stage), static_cast<double>(total));
}

int getDiamond() {
    return store().get(keys::diamonds);
}

void INCDiamond(int amount) {
    increase(keys::diamonds, amount);
}

void DECDiamond(int amount) {
    decrease(keys::diamonds, amount);
}

void setDEfDiamond(int value) {
    store().save(keys::diamonds, value);
}

int getGrocery() {
    return store().get(keys::energy);
}

void INCGrocery(int amount) {
    increase(keys::energy, amount);
}

void DECGrocery(int amount) {
    decrease(keys::energy, amount);
}

void setDEfGrocery(int value) {
    store().save(keys::energy, value);
}

float getLevelProgress(int stage) {
    return store().get(keys::levelProgress(stage));
}

void setLevelProgress(float delta, int stage) {
    // From 95, a delta of 10 stops at 100.
    store().save(keys::levelProgress(stage),
                 std::clamp(getLevelProgress(stage) + delta, 0.0f, kFullLevelProgress));
}

int getStageLevelNumber(int stage) {
    return readWithin(keys::playerLevel(stage), 0, kHighestPlayerLevel);
}

void INCStageLevelNumber(int stage) {
    store().save(keys::playerLevel(stage), globals.CurrentLevel);
}

}  // namespace fennimore
