/*
 * Turns a kind of save into a list of text commands that bring a fresh game to that point, and
 * turns an existing save file into commands that overwrite some of its keys. The staging half
 * fixes a few numbers per stage and derives the rest from them, so levels, lanes and parked cars
 * fit together. Both halves only build strings and leave the running to the caller. Every random
 * choice comes from the caller's dice, so adding or reordering a draw changes what the later draws
 * are used for.
 */
#include "monkey/Saves.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/state/State.h"
#include "engine/platform/SaveFile.h"

namespace fennimore {
namespace {

using Script = std::vector<std::string>;

/// One short of the purchase that brings an exchange offer.
constexpr int kPurchasesBeforeOffer = 9;

struct Progress {
    int invented;
    int playerLevel;
    int boosters;
};

void set(Script& script, const Key<int>& key, int value) {
    script.push_back(fmt::format("set int {} {}", key.name(), value));
}

void advanceStage(Script& script, int stage, const Progress& progress, Dice& dice) {
    // Counts back from the newest invented car and stops at level 1: with 8 invented, six behind
    // is level 2.
    const auto carLevel = [&](int behind) { return std::max(1, progress.invented - behind); };
    script.push_back(fmt::format("invent {} {}", progress.invented, stage));
    script.push_back(fmt::format("lanes {} {}", std::min(progress.playerLevel, kLaneCount), stage));
    script.push_back(fmt::format("boosters {} {}", progress.boosters, stage));
    // From too little for one car to enough for thousands.
    const Coins coins =
        saturatingMultiply(carConfig(stage, carLevel(6)).price, Coins{1} << dice.between(0, 14));
    script.push_back(fmt::format("set double {} {}", keys::coins(stage).name(), coins));

    set(script, keys::playerLevel(stage), progress.playerLevel);
    set(script, keys::boxCarLevel(stage), carLevel(4));
    set(script, keys::boxInterval(stage), dice.between(1, 5));
    set(script, keys::merges(stage), progress.invented * 10);
    // Blocks count from 1. The inner draw happens only when the block does not get 0.
    for (int block = 1; block <= kParkingBlockCount; ++block)
        set(script, keys::carInBlock(block, stage), dice.oneIn(4) ? 0 : carLevel(dice.between(0, 3)));
    set(script, keys::purchases(stage), kPurchasesBeforeOffer);
}

}  // namespace

Script stagingOf(Save save, Dice& dice) {
    Script script;
    // A fresh install already is this save, so no dice are drawn either.
    if (save == Save::Early) return script;

    if (save == Save::Middle) {
        // Around the level that opens the second stage.
        advanceStage(script, 1, {dice.between(8, 25), dice.between(3, 9), dice.between(0, 3)}, dice);
    } else {
        // Late and absurd saves both come through here.
        for (int stage = 1; stage <= kStageCount; ++stage)
            advanceStage(script, stage, {dice.between(46, kCarLevelCount), dice.between(9, 60), 20}, dice);
        set(script, keys::unlockedStages, kStageCount);
    }
    // Nearly empty purses are where a double payment would show.
    set(script, keys::diamonds, 1 << dice.between(2, 13));
    set(script, keys::energy, 1 << dice.between(5, 16));
    return script;
}

Script nonsenseFor(const std::string& saveFile, Dice& dice) {
    constexpr std::array kNonsense{"0",          "-1",    "51",     "9999", "2147483647", "-2147483648",
                                   "2147483646", "1e300", "-1e300", "nan",  "inf",        "soup"};
    // Sorted and free of duplicates, so the draws below meet the names in an order that does not
    // depend on the file's.
    std::set<std::string> names;
    for (const auto& [name, value] : SaveFile(saveFile).read()) names.insert(name);
    names.erase("");  // set by a reward that nobody asked for; no command can name it

    Script script;
    // Drawn once for the whole file, so one pass spoils nearly everything and another only a few
    // keys.
    const int rarity = dice.pick(std::array{1, 3, 10, 30});
    for (const std::string& name : names) {
        if (dice.oneIn(rarity)) script.push_back(fmt::format("set string {} {}", name, dice.pick(kNonsense)));
    }
    return script;
}

}  // namespace fennimore
