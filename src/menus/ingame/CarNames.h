// What the menus give away of a car: nothing until the player has invented it.
#pragma once

#include <string>

#include "core/state/Cars.h"
#include "core/state/Configuration.h"

namespace fennimore {

inline bool isInvented(int stage, int level) {
    return level <= getHowManyCarsNumberOpenedInStage(stage);
}

inline std::string knownCarName(int stage, int level) {
    return isInvented(stage, level) ? carConfig(stage, level).name : "??????";
}

}  // namespace fennimore
