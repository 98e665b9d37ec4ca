// What the cars on the track earn while the game is in the background.
#pragma once

#include "core/state/Terms.h"
#include "engine/platform/Clock.h"

namespace fennimore {

/// Counted in the largest unit that has changed: from 10:59 to 11:01 is an hour. Whole months do not
/// count, and a clock that was set back counts by how far.
int secondsAway(const LocalTime& left, const LocalTime& now);

/// What the stage has earned since the game was last left; 0 from the second call on.
Coins takeIdleEarnings(int stage);

}  // namespace fennimore
