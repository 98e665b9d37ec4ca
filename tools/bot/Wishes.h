// What a sensible player wants next in a stage, read from the save. Each is something that can be paid
// for, or claimed, right now.
#pragma once

#include <optional>

namespace fennimore::wishes {

/// The level that brings the next invention nearest for its coins, among those up to `highest`.
std::optional<int> carForCoins(int highest, int stage);
/// The newest level that is ever sold for coins.
int highestForCoins(int stage);
std::optional<int> carForDiamonds(int stage);

// Each of these is a row of its list.
std::optional<int> track(int stage);
std::optional<int> coupon(int stage);
std::optional<int> energyPack(int stage);
std::optional<int> upgrade(int stage);
std::optional<int> achievement(int stage);
std::optional<int> challenge(int stage);

}  // namespace fennimore::wishes
