/*
 * Keeps in the save the sums of what the standing IOUs owe, and pays at the next launch what is
 * still there. The objects share one list: the constructor, `owe` and `tearUp` each write the
 * totals anew from it, while the destructor only leaves the list. `honourSaved` goes the other
 * way, from the saved sums through `credit` to the player.
 */
#include "core/state/Iou.h"

#include <algorithm>
#include <vector>

#include "core/state/State.h"

namespace fennimore {
namespace {

/// Of boxes or boosters: more than can ever be under way; a save that claims more is not believed.
constexpr int kMostUnits = 10;

// Holds bare addresses, so an IOU must not be copied or moved and has to leave the list before it
// dies.
std::vector<const Iou*> standing;

/// A game that never owed a kind of thing has no key for it.
template <class T>
void saveIfChanged(const Key<T>& key, T value) {
    if (store().get(key) != value) store().save(key, value);
}

}  // namespace

Owed& Owed::operator+=(const Owed& more) {
    diamonds = saturatingAdd(diamonds, more.diamonds);
    energy = saturatingAdd(energy, more.energy);
    coins = saturatingAdd(coins, more.coins);
    levelProgress += more.levelProgress;
    goldenBoxes += more.goldenBoxes;
    for (size_t index = 0; index < boosters.size(); ++index) boosters[index] += more.boosters[index];
    return *this;
}

// Diamonds, energy and coins are tested against zero, not for being positive, so a price passes
// through as well: -5 diamonds reach `INCDiamond` as -5.
void credit(const Owed& owed, int stage) {
    if (owed.diamonds != 0) INCDiamond(owed.diamonds);
    if (owed.energy != 0) INCGrocery(owed.energy);
    if (owed.coins != 0) INCCoin(owed.coins, stage);
    if (owed.levelProgress > 0) setLevelProgress(owed.levelProgress, stage);
    for (int box = 0; box < owed.goldenBoxes; ++box) grantRandomBooster(stage);
    for (const Booster booster : kBoosters) {
        for (int unit = 0; unit < owed.boosters[numberOf(booster) - 1]; ++unit)
            setTotalBoosterValue(booster, stage);
    }
}

Iou::Iou(const Owed& owed, int stage) : owed_(owed), stage_(stage) {
    standing.push_back(this);
    saveTotals();
}

Iou::~Iou() {
    std::erase(standing, this);
}

void Iou::owe(const Owed& owed) {
    owed_ = owed;
    saveTotals();
}

void Iou::tearUp() {
    // Off the list before the sums are written, so that this debt drops out of them. The
    // destructor later finds nothing to erase, which does no harm.
    std::erase(standing, this);
    saveTotals();
}

int Iou::diamondsToPay() {
    int total = 0;
    // Only prices count, and rewards do not offset them: IOUs of -30 and 10 diamonds give 30, not
    // 20.
    for (const Iou* iou : standing) total -= std::min(iou->owed_.diamonds, 0);
    return total;
}

void Iou::saveTotals() {
    // Sums one member of `Owed` over the standing IOUs. Stage 0 takes in all stages, which works
    // because real stages count from 1.
    const auto total = []<class T>(T Owed::*kind, int stage = 0) {
        T sum = 0;
        for (const Iou* iou : standing) {
            if (stage == 0 || iou->stage_ == stage) sum += iou->owed_.*kind;
        }
        return sum;
    };
    saveIfChanged(keys::owedDiamonds, total(&Owed::diamonds));
    saveIfChanged(keys::owedEnergy, total(&Owed::energy));
    for (int stage = 1; stage <= kStageCount; ++stage) {
        saveIfChanged(keys::owedCoins(stage), static_cast<double>(total(&Owed::coins, stage)));
        saveIfChanged(keys::owedLevelProgress(stage), total(&Owed::levelProgress, stage));
        saveIfChanged(keys::owedGoldenBoxes(stage), total(&Owed::goldenBoxes, stage));
        for (const Booster booster : kBoosters) {
            int units = 0;
            for (const Iou* iou : standing) {
                if (iou->stage_ == stage) units += iou->owed_.boosters[numberOf(booster) - 1];
            }
            saveIfChanged(keys::owedBoosters(numberOf(booster), stage), units);
        }
    }
}

// Has to run before the launch makes its first IOU, whose constructor would overwrite the saved
// sums with those of the new list alone.
void Iou::honourSaved() {
    // Holds the payments and the new totals together: if the first were saved without the second,
    // the next launch would pay again.
    const Store::Transaction all;
    // A saved 25 pays 10 and a saved -3 pays nothing, which also bounds the loops in `credit`.
    const auto units = [](const Key<int>& key) { return std::clamp(store().get(key), 0, kMostUnits); };
    for (int stage = 1; stage <= kStageCount; ++stage) {
        Owed owed{.coins = toCoins(store().get(keys::owedCoins(stage))),
                  .levelProgress = std::max(store().get(keys::owedLevelProgress(stage)), 0.0f),
                  .goldenBoxes = units(keys::owedGoldenBoxes(stage))};
        // They belong to no stage.
        if (stage == 1) {
            owed.diamonds = store().get(keys::owedDiamonds);
            owed.energy = store().get(keys::owedEnergy);
        }
        for (const Booster booster : kBoosters)
            owed.boosters[numberOf(booster) - 1] = units(keys::owedBoosters(numberOf(booster), stage));
        credit(owed, stage);
    }
    // With no IOU standing the sums are zero, and this strikes out the debts just paid.
    saveTotals();
}

}  // namespace fennimore
