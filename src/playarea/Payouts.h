// What the track pays, and where.
#pragma once

#include <array>

#include "core/state/Terms.h"
#include "engine/Geometry.h"

namespace fennimore {

bool isAtCoinGate(Vec2 position, Vec2 gate);

struct PayoutBonuses {
    bool doubleCoinForever = false;
    bool rainbow = false;
};

/// For one pass of a car through the coin gate.
Coins gatePayout(Coins scorePerSecond, int level, PayoutBonuses bonuses);

/// For each of the money truck's payments, by the number of car levels invented in the stage.
Coins truckPayout(int levelsOpened);

/// A payout is credited in fifths, so that the counter rolls. The last one carries the remainder.
std::array<Coins, 5> instalments(Coins amount);

}  // namespace fennimore
