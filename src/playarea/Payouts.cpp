/*
 * Plain calculations without state: whether a car is at the gate, what a pass or the truck pays,
 * and how a sum is split.
 */
#include "playarea/Payouts.h"

#include <algorithm>
#include <cmath>

#include "core/state/Amounts.h"

namespace fennimore {
namespace {

constexpr Vec2 kGateReach{40, 80};

constexpr int kLevelsPerTruckPayout = 5;
constexpr auto kTruckPayouts = std::to_array<Coins>(
    {200, 1'500, 3'000, 10'000, 100'000, 500'000, 2'000'000, 5'000'000, 10'000'000, 50'000'000});

/// Slow cars come round seldom, so a pass is worth more of their seconds.
constexpr int secondsPerPass(int level) {
    if (level <= 10) return 4;
    return level <= 20 ? 3 : 2;
}

}  // namespace

// The limits are exclusive: with the gate at x = 491, a car at 530 is inside and one at 531 is
// not.
bool isAtCoinGate(Vec2 position, Vec2 gate) {
    return std::abs(position.x - gate.x) < kGateReach.x && std::abs(position.y - gate.y) < kGateReach.y;
}

// The bonuses multiply: at level 12 with both, a score of 100 pays 100 * 3 * 4 = 1,200.
Coins gatePayout(Coins scorePerSecond, int level, PayoutBonuses bonuses) {
    const int bonus = (bonuses.doubleCoinForever ? 2 : 1) * (bonuses.rainbow ? 2 : 1);
    return saturatingMultiply(scorePerSecond, secondsPerPass(level) * bonus);
}

// Levels 1 to 5 pay 200, level 6 starts the 1,500 step, and from 46 on the last entry applies.
Coins truckPayout(int levelsOpened) {
    const int last = static_cast<int>(kTruckPayouts.size()) - 1;
    return kTruckPayouts[std::clamp((levelsOpened - 1) / kLevelsPerTruckPayout, 0, last)];
}

// 203 becomes four parts of 40 and a last one of 43.
std::array<Coins, 5> instalments(Coins amount) {
    std::array<Coins, 5> parts{};
    parts.fill(amount / parts.size());
    parts.back() += amount % parts.size();
    return parts;
}

}  // namespace fennimore
