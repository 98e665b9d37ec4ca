/*
 * Multiplies the stage's earnings per second by the seconds spent away.
 */
#include "parking/hud/IdleEarnings.h"

#include "core/state/Absence.h"
#include "core/state/Lanes.h"

namespace fennimore {

Coins takeIdleEarnings(int stage) {
    return toCoins(getStageCarTotalEarningPerSecond(stage) * takeSecondsAway());
}

}  // namespace fennimore
