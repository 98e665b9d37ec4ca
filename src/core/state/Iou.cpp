#include "core/state/Iou.h"

#include <algorithm>
#include <vector>

#include "core/state/State.h"

namespace fennimore {
namespace {

/// Of boxes or boosters: more than can ever be under way; a save that claims more is not believed.
constexpr int kMostUnits = 10;

std::vector<const Iou*> standing;

/// A game that never owed a kind of thing has no key for it.
template <class T>
void saveIfChanged(const Key<T>& key, T value) {
    if (store().get(key) != value) store().save(key, value);
}

}  // namespace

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
    std::erase(standing, this);
    saveTotals();
}

int Iou::diamondsToPay() {
    int total = 0;
    for (const Iou* iou : standing) total -= std::min(iou->owed_.diamonds, 0);
    return total;
}

void Iou::saveTotals() {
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

void Iou::honourSaved() {
    const Store::Transaction all;
    if (const int diamonds = store().get(keys::owedDiamonds)) INCDiamond(diamonds);
    if (const int energy = store().get(keys::owedEnergy)) INCGrocery(energy);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        if (const Coins coins = toCoins(store().get(keys::owedCoins(stage)))) INCCoin(coins, stage);
        if (const float percent = store().get(keys::owedLevelProgress(stage)); percent > 0)
            setLevelProgress(percent, stage);
        for (int box = std::min(store().get(keys::owedGoldenBoxes(stage)), kMostUnits); box > 0; --box)
            grantRandomBooster(stage);
        for (const Booster booster : kBoosters) {
            const int units = store().get(keys::owedBoosters(numberOf(booster), stage));
            for (int unit = std::min(units, kMostUnits); unit > 0; --unit)
                setTotalBoosterValue(booster, stage);
        }
    }
    saveTotals();
}

}  // namespace fennimore
