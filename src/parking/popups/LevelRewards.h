// What a new player level brings, and where it stands on the popup's bar of ten levels.
#pragma once

#include <cstdint>
#include <optional>

#include "core/state/Terms.h"

namespace fennimore {

/// The part of a level's reward that the player is shown.
struct LevelReward {
    bool lane = false;
    int diamonds = 0;
    std::optional<Booster> booster;
};

/// The diamonds of a milestone level, for a random `roll`.
int milestoneDiamonds(int inventedCars, std::uint32_t roll);

/// Credits the level's reward, and unlocks the boosters that come with it.
LevelReward grantLevelReward(int level, int stage);

int levelBarPercent(int level);
/// The first level on the bar that shows `level`. After its tenth level the bar moves on.
int advanceLevelWindow(int level, int stage);

}  // namespace fennimore
