// The names of the large pictures of a car, as shops and popups show it.
#pragma once

#include <fmt/core.h>

#include <string>

namespace fennimore {

inline std::string showcaseFrame(int level, int stage) {
    return fmt::format("Stage{}_FrontCar{}.png", stage, level);
}

/// For a level that is not invented yet. These pictures are numbered from 0.
inline std::string silhouetteFrame(int level, int stage) {
    return fmt::format("ShopLockedStage{}Car{}.png", stage, level - 1);
}

}  // namespace fennimore
