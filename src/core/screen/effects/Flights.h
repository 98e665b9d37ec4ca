// Rewards and payments that fly to their counter on the HUD. However a flight ends, its amount is
// settled exactly once, and to the stage in which it started.
#pragma once

#include "core/state/Iou.h"
#include "engine/scene/Node.h"

namespace fennimore {

/// Credited at once.
void AddCoinToPanel(Node& parent, Vec2 start, Coins amount);
/// Credited, or for a negative amount paid, when the flight ends 1.45 s later.
void AddDimondToPanel(Node& parent, Vec2 start, int amount);
void AddEnergyToPanel(Node& parent, Vec2 start, int amount);
/// Credited on arrival, 0.7 s later.
void AddLevelProgressToPanel(Node& parent, Vec2 start, float percent);

/// The balance less the payments still in flight: what a price must be tested against.
int spendableDiamonds();

/// For anything that is owed to or by the player: runs `settle` exactly once, after the delay, or
/// earlier when the owner leaves or the app goes to the background. `settle` may use the owner and its
/// children, and start flights from it. The owner is not made busy, and stopping its actions loses nothing.
/// `owed` is what the next launch pays instead if the game is killed first.
void settleAfter(Node& owner, float seconds, const Owed& owed, std::function<void()> settle);
/// Settles now all that is owed, as the game goes to the background: diamonds and energy arrive without
/// their sound.
void settleFlights();

}  // namespace fennimore
