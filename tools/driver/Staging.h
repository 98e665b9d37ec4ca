// Shortcuts to a game that is further on. They write the save, so they belong between the first
// install (the title screen) and the play area.
#pragma once

#include "core/state/Terms.h"

namespace fennimore {

/// Books every level up to this one as invented, with its configured price, score and speed.
void inventUpTo(int level, int stage = 1);
/// Opens lanes until there are this many.
void openLanes(int count, int stage = 1);
/// Unlocks a booster and adds this many to its stock.
void grant(Booster booster, int count = 1, int stage = 1);
/// The same for all five.
void stockBoosters(int count, int stage = 1);

}  // namespace fennimore
