// What the cars on the track earn while the player is away.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

/// What the stage has earned in the time away since the last call (Absence.h).
Coins takeIdleEarnings(int stage);

}  // namespace fennimore
