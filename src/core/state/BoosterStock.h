// Which boosters a stage has unlocked, and how many of each the player holds there.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

bool getIsBoosterOpened(Booster booster, int stage);
void setIsBoosterOpened(Booster booster, int stage);

int getTotalBoosterValue(Booster booster, int stage);
void setTotalBoosterValue(Booster booster, int stage);  ///< adds one
void DecTotalBoosterValue(Booster booster, int stage);

/// What a golden box holds: one of an unlocked booster, or oil when none is.
Booster drawRandomBooster(int stage);
/// Draws it and adds one.
Booster grantRandomBooster(int stage);

}  // namespace fennimore
