// Coins and diamonds that the shops give away: announced in a message box, and flown to the HUD.
#pragma once

#include "core/state/Terms.h"
#include "engine/scene/Node.h"

namespace fennimore {

/// Owed from now, and announced and credited after `wait`, or for diamonds when they arrive.
void awardCoins(Node& parent, Vec2 start, Coins coins, float wait = 0);
void awardDiamonds(Node& parent, Vec2 start, int diamonds, float wait = 0);

}  // namespace fennimore
