// The shipped figures of every car level. Price, score and speed are only where a level starts: once
// it is invented they are read from the saved state.
#pragma once

#include <string>

#include "core/state/Terms.h"

namespace fennimore {

struct CarConfig {
    std::string name;
    Coins price = 0;
    Coins score = 0;            ///< coins a second, before the track factor
    int speed = 0;              ///< path points a frame
    int carLight = 0;           ///< number of the exhaust picture
    int earningPercentage = 0;  ///< fill of the earning bar
};

/// Fills `dictConfig`, `DictStage` and `DictCar`. Throws FileError, naming the entry, unless every car
/// of every stage is there.
void loadConfiguration();

/// Empty and 0 for a stage or level that does not exist.
CarConfig carConfig(int stage, int level);

}  // namespace fennimore
