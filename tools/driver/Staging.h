// Shortcuts to a game that is further on. They write the save, so they belong between the first
// install (the title screen) and the play area.
#pragma once

namespace fennimore {

/// Books every level up to this one as invented, with its configured price, score and speed.
void inventUpTo(int level, int stage = 1);
/// Opens lanes until there are this many.
void openLanes(int count, int stage = 1);
/// Unlocks every booster and adds this many of each.
void stockBoosters(int count, int stage = 1);

}  // namespace fennimore
