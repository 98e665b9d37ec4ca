#include "playarea/Payouts.h"

#include <algorithm>
#include <cmath>

namespace fennimore {
namespace {

constexpr Vec2 kGateReach{40, 80};

constexpr int kLevelsPerTruckPayout = 5;
constexpr auto kTruckPayouts = std::to_array<std::uint64_t>(
    {200, 1'500, 3'000, 10'000, 100'000, 500'000, 2'000'000, 5'000'000, 10'000'000, 50'000'000});

/// Slow cars come round seldom, so a pass is worth more of their seconds.
constexpr std::uint64_t secondsPerPass(int level) {
    if (level <= 10) return 4;
    return level <= 20 ? 3 : 2;
}

}  // namespace

bool isAtCoinGate(Vec2 position, Vec2 gate) {
    return std::abs(position.x - gate.x) < kGateReach.x && std::abs(position.y - gate.y) < kGateReach.y;
}

std::uint64_t gatePayout(std::uint64_t scorePerSecond, int level, PayoutBonuses bonuses) {
    std::uint64_t amount = scorePerSecond * secondsPerPass(level);
    if (bonuses.doubleCoinForever) amount *= 2;
    if (bonuses.rainbow) amount *= 2;
    return amount;
}

std::uint64_t truckPayout(int levelsOpened) {
    const int last = static_cast<int>(kTruckPayouts.size()) - 1;
    return kTruckPayouts[std::clamp((levelsOpened - 1) / kLevelsPerTruckPayout, 0, last)];
}

std::array<std::uint64_t, 5> instalments(std::uint64_t amount) {
    std::array<std::uint64_t, 5> parts{};
    parts.fill(amount / parts.size());
    parts.back() += amount % parts.size();
    return parts;
}

}  // namespace fennimore
