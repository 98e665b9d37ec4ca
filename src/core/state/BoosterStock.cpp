/*
 * Keeps an unlocked flag and a count for a booster in a stage, both in the saved store. The two
 * are independent: changing a count does not look at the flag. A grant draws evenly from the
 * boosters unlocked in that stage, then raises the count of the one drawn.
 */
#include "core/state/BoosterStock.h"

#include <vector>

#include "core/state/Counters.h"
#include "engine/platform/Random.h"

namespace fennimore {

bool getIsBoosterOpened(Booster booster, int stage) {
    return store().get(keys::boosterOpened(numberOf(booster), stage));
}

void setIsBoosterOpened(Booster booster, int stage) {
    store().save(keys::boosterOpened(numberOf(booster), stage), true);
}

int getTotalBoosterValue(Booster booster, int stage) {
    return store().get(keys::boosterStock(numberOf(booster), stage));
}

void setTotalBoosterValue(Booster booster, int stage) {
    increase(keys::boosterStock(numberOf(booster), stage));
}

void DecTotalBoosterValue(Booster booster, int stage) {
    decrease(keys::boosterStock(numberOf(booster), stage));
}

Booster drawRandomBooster(int stage) {
    std::vector<Booster> unlocked;
    for (const Booster booster : kBoosters) {
        if (getIsBoosterOpened(booster, stage)) unlocked.push_back(booster);
    }
    // The empty list is caught first, since a modulo by 0 is undefined.
    return unlocked.empty() ? Booster::Oil : unlocked[rng().next() % unlocked.size()];
}

Booster grantRandomBooster(int stage) {
    const Booster drawn = drawRandomBooster(stage);
    setTotalBoosterValue(drawn, stage);
    return drawn;
}

}  // namespace fennimore
