// What changes in a stage when the player first merges a car of a new level.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

/// Whether inventing the level makes the drop box deliver cars one level better.
bool raisesDropBox(int level);

/// What a car earns on a track of the given factor; in single precision, like the factor.
Coins scoreOnTrack(Coins score, float trackFactor);

/// Counts the level as invented, with all that follows from it. A level is booked only once.
void bookInvention(int level, int stage);

}  // namespace fennimore
