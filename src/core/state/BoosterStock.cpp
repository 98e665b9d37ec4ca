#include "core/state/BoosterStock.h"

#include "core/state/Counters.h"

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

}  // namespace fennimore
