// What changes in a stage when the player first merges a car of a new level.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

/// Whether inventing the level makes the drop box deliver cars one level better.
bool raisesDropBox(int level);

/// What a car earns on a track of the given factor; in single precision, like the factor.
Coins scoreOnTrack(Coins score, float trackFactor);

/// What a car of the level earns on the stage's track, and how fast it runs there.
struct CarFigures {
    Coins scorePerSecond = 0;
    int speed = 0;
};
/// As saved once the level has been booked in the stage, and until then as booking it would save them.
CarFigures figuresOf(int level, int stage);

/// Counts the level as invented, with all that follows from it. A level is booked only once.
void bookInvention(int level, int stage);

}  // namespace fennimore
