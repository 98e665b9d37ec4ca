// Coins and diamonds that the shops give away: announced in a message box, and flown to the HUD.
#pragma once

#include "core/state/Terms.h"
#include "engine/scene/Node.h"

namespace fennimore {

void awardCoins(Node& parent, Vec2 start, Coins coins);
void awardDiamonds(Node& parent, Vec2 start, int diamonds);

}  // namespace fennimore
