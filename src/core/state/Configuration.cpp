/*
 * Loads the car figures from the property list and hands them out by stage and level. Loading
 * checks that every expected entry is there and keeps pointers to them, which `carConfig` follows
 * to build a fresh copy. The pointers lead into `globals.dictConfig`, so that tree must stay
 * unchanged while they are in use.
 */
#include "core/state/Configuration.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Globals.h"
#include "engine/assets/Files.h"

namespace fennimore {
namespace {

constexpr std::string_view kFile = "DuvessaConfig.plist";

constexpr int carIndex(int stage, int level) {
    // Stage 2, level 7 gives 207; stages stay apart only while levels are below 100.
    return stage * 100 + level;
}

const Property& requiredEntry(const Property& parent, const std::string& name) {
    const Property& entry = parent[name];
    if (entry.kind() == Property::Kind::Dictionary) return entry;
    const auto where = parent.key().empty() ? "" : " of " + parent.key();
    throw FileError(kFile, fmt::format("the entry {}{} is missing", name, where));
}

Coins coinsOf(const Property& value) {
    // A negative figure becomes 0 before the cast, so -5 cannot turn into a huge price.
    return static_cast<Coins>(std::max<std::int64_t>(value.toInt64(), 0));
}

}  // namespace

void loadConfiguration() {
    // Both tables are emptied before the tree is replaced, so a load that throws leaves no pointer
    // into the old tree.
    globals.DictStage = {};
    globals.DictCar = {};
    globals.dictConfig = Property::load(kFile);
    if (!globals.dictConfig.exists()) throw FileError(kFile, "the file is missing");
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const Property& cars = requiredEntry(globals.dictConfig, fmt::format("CarPlayArea{}", stage));
        globals.DictStage[stage] = &cars;
        for (int level = 1; level <= kCarLevelCount; ++level) {
            globals.DictCar[carIndex(stage, level)] = &requiredEntry(cars, fmt::format("Car{}", level));
        }
    }
}

CarConfig carConfig(int stage, int level) {
    const bool inRange = stage >= 1 && stage <= kStageCount && isCarLevel(level);
    const Property* entry = inRange ? globals.DictCar[carIndex(stage, level)] : nullptr;
    if (!entry) return {};
    const Property& car = *entry;
    return {
        .name = car["Name"].text(),
        .price = coinsOf(car["Price"]),
        .score = coinsOf(car["Score"]),
        .speed = car["Speed"].toInt(),
        .carLight = car["CarLight"].toInt(),
        .earningPercentage = car["EarningPercentage"].toInt(),
    };
}

}  // namespace fennimore
