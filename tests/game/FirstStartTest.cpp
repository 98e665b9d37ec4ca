// The save as the host finds it after the first start: the names are spelled out, as they are the format.
#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/platform/SaveFile.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using FirstStart = GameTest;
using Rows = std::map<std::string, StoredValue>;

// Builds the full set of names and values expected after a first start and compares it with what
// SaveFile reads back. firstValues writes the entries of the whole game and calls addStage for
// each of three stages. The test then takes out the eleven challenge numbers that are drawn by
// chance and demands that the rest match exactly, so a name added, lost or renamed fails it.
void addStage(Rows& rows, int stage) {
    const CarConfig car = carConfig(stage, 1);
    const Rows ofStage{
        {"GameTotalCoin{}", 500.0},
        {"LevelCompletedStage{}", 1},
        {"TotalCarParkingBlocksOpenedInStage{}", 12},
        {"Stage{}CarNumberAtParkingBlock1", 1},
        {"TotalCarsNumberOpenedInStage{}", 1},
        {"Stage{}CarOpenInBox", 1},
        {"SpeedOfBoxProgressInStage{}", 10},
        {"SpeedOfRunningCarInStage{}_1", car.speed},
        {"Stage{}TotalPriceOfCar1", static_cast<double>(car.price)},
        {"Stage{}PerSecondScoreOfCar1", static_cast<double>(car.score)},
        {"Stage{}TotalCarTrackOpen", 1},
        {"GetCurrentEarningOfCarTrackInStage{}", 1.0},
    };
    // Only the braces take the stage: for stage 2, Stage{}CarNumberAtParkingBlock1 becomes
    // Stage2CarNumberAtParkingBlock1, and the last 1 stays the block.
    for (const auto& [name, value] : ofStage) rows[fmt::format(fmt::runtime(name), stage)] = value;
}

// The kind of each value counts as well as its size: 1 and 1.0 are different alternatives of
// StoredValue and do not compare equal.
Rows firstValues() {
    Rows rows{
        {"GameTotalDiamond", 10},
        {"GameTotalGrocery", 100},
        {"CurrentPurchaseTrackStage1", -1},
        {"DailyChallengeNumber0", 0},
        {"DailyChallengeStartTimeSeconds1", 0},
        {"DailyChallengeTotalSeconds1", 86400},
        {"TotalUnlockGameStage", 1},
        {"IsWalkThroughHintStep", -6},
        {"LanguageSelected", 13},
        {"CurrentDay", 14},
        {"Notification", 1},
        {"AdScaleRatio", 1.0},
        {"Scale_Ratio", 1.0},
        {"SpineResetData", 1000},
        {"SpineIndex", 1},
        {"IsAppOpenFirsTime_Spine", "false"},
    };
    // These flags are kept as text, so a stored number 1 would not match.
    for (const char* name : {"IsDailyChallengeSet", "IsMagnetHintDone", "IsFuelOilHintDone",
                             "IsCarSpeedHintDone", "IsRainbowHintDone", "IsMoneyTruckHintDone",
                             "ISGAMEINSTALLFIRSTTIME", "IsJackPotAvailable", "Ad_Gravity_Bottom"})
        rows[name] = "true";
    for (const char* counter : {"TotalVideoWatched", "TotalMergeCard", "UseanyBooster", "Magnetuse",
                                "MoneyTruck", "OilBooster", "RainBowBooster", "NitroBooster", "BoxBooster",
                                "PurchaseCarUsingDiamond", "PurchaseBoosterUsingDiamond", "CarOnRent",
                                "AchievementComplete", "4XBoosterUsed", "2XBoosterUsed"})
        rows[fmt::format("Daily{}inStage1", counter)] = 0;
    for (int item = 1; item <= 30; ++item) rows[fmt::format("Item{}", item)] = "false";
    // All three stages have their values from the start, although TotalUnlockGameStage is 1.
    for (int stage = 1; stage <= 3; ++stage) addStage(rows, stage);
    return rows;
}

TEST_F(FirstStart, LeavesExactlyTheStartingValuesInTheFile) {
    toTitle();
    const auto saved = SaveFile(saveFile()).read();
    Rows rows(saved.begin(), saved.end());

    // A set drops duplicates, so a size of 11 below means that no two slots drew the same number.
    std::set<std::int64_t> drawn;
    for (int slot = 1; slot <= 11; ++slot) {
        const std::string name = fmt::format("DailyChallengeNumber{}", slot);
        // A missing slot, or one that holds no integer, throws here and fails the test.
        drawn.insert(std::get<std::int64_t>(rows.at(name)));
        // Slots 1 to 11 must be gone before the comparison, as firstValues has no entry for them.
        // Slot 0 stays in and must be 0.
        rows.erase(name);
    }
    EXPECT_EQ(drawn.size(), 11u);
    EXPECT_THAT(rows, testing::ContainerEq(firstValues()));
}

}  // namespace
}  // namespace fennimore
