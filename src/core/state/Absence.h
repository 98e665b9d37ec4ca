// The time the player spends away from the game, which the cars on the track are paid for. Each absence
// runs from the time of leaving to the next return, the game's coming back to the foreground or its next
// launch; the time between a return and the next leaving is time in the game, and is not counted.
#pragma once

#include <cstdint>

#include "engine/platform/Clock.h"

namespace fennimore {

/// In whole seconds; nothing for a clock that was set back.
std::int64_t secondsAway(const LocalTime& left, const LocalTime& back);

/// Saves the time of leaving, unless an absence is already running.
void noteLeaving();
/// Ends the running absence, if any, and adds it to the time away not yet paid.
void noteReturn();
/// The seconds away since they were last taken, once: the idle earnings are paid for them.
int takeSecondsAway();

}  // namespace fennimore
