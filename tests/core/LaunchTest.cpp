/*
 * Starts the whole game on a test save and a set clock, and judges each launch by what it leaves
 * in the store, on the screen and in the globals. A restart without a step to the background
 * stands for a kill. Most tests launch, change the save or the clock, restart and launch again, so
 * the order of these calls is what they are about.
 */
#include "core/Launch.h"

#include <map>

#include "core/SplashScreen.h"
#include "core/screen/effects/Flights.h"
#include "engine/assets/Files.h"
#include "engine/platform/SaveFile.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Launch : public GameTest {
protected:
    void relaunchOn(int day) {
        restart();
        // Set between the restart and the launch, which compares the date with the saved one. The
        // sums of seconds away below count on nine o'clock sharp.
        wallClock().set({2026, 3, day, 9, 0, 0});
        ASSERT_TRUE(game().launch());
    }

    /// Day, hour, minute and second.
    static std::array<int, 4> timeOfLeaving() {
        return {store().get(keys::awayDay), store().get(keys::awayHour), store().get(keys::awayMinute),
                store().get(keys::awaySecond)};
    }
};

/// Spelled out, not taken from the catalogue: this is the save format. A "#" stands for each stage.
std::map<std::string, std::string> firstStartValues() {
    std::map<std::string, std::string> values;
    // "GameTotalCoin#" becomes three entries, one for each stage. A name without the sign is
    // written three times over with the same value, which leaves one entry.
    const auto hold = [&values](const std::string& value, std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            for (const char stage : {'1', '2', '3'}) {
                std::string spelled = name;
                std::ranges::replace(spelled, '#', stage);
                values[spelled] = value;
            }
        }
    };
    hold("500", {"GameTotalCoin#"});
    hold("100", {"GameTotalGrocery"});
    hold("12", {"TotalCarParkingBlocksOpenedInStage#"});
    hold("10", {"GameTotalDiamond", "SpeedOfBoxProgressInStage#"});
    hold("1", {"LevelCompletedStage#", "Stage#CarNumberAtParkingBlock1", "TotalCarsNumberOpenedInStage#",
               "Stage#CarOpenInBox", "Stage#TotalCarTrackOpen", "GetCurrentEarningOfCarTrackInStage#",
               "TotalUnlockGameStage", "Notification", "AdScaleRatio", "Scale_Ratio", "SpineIndex"});
    hold("0", {"DailyChallengeNumber0", "DailyChallengeStartTimeSeconds1"});
    hold("86400", {"DailyChallengeTotalSeconds1"});
    hold("-1", {"CurrentPurchaseTrackStage1"});
    hold("-6", {"IsWalkThroughHintStep"});
    hold("13", {"LanguageSelected"});
    hold("14", {"CurrentDay"});
    hold("20260314", {"CurrentDate", "DailyChallengeDate"});
    hold("1000", {"SpineResetData"});
    hold("true", {"IsDailyChallengeSet", "IsMagnetHintDone", "IsFuelOilHintDone", "IsCarSpeedHintDone",
                  "IsRainbowHintDone", "IsMoneyTruckHintDone", "ISGAMEINSTALLFIRSTTIME", "IsJackPotAvailable",
                  "Ad_Gravity_Bottom"});
    hold("false", {"IsAppOpenFirsTime_Spine"});
    for (const char* counter : {"TotalVideoWatched", "TotalMergeCard", "UseanyBooster", "Magnetuse",
                                "MoneyTruck", "OilBooster", "RainBowBooster", "NitroBooster", "BoxBooster",
                                "PurchaseCarUsingDiamond", "PurchaseBoosterUsingDiamond", "CarOnRent",
                                "AchievementComplete", "4XBoosterUsed", "2XBoosterUsed"}) {
        hold("0", {fmt::format("Daily{}inStage1", counter)});
    }
    // These names have their stage filled in already, and the values come from the configuration,
    // so changing a car's price there does not break the test.
    for (int stage = 1; stage <= 3; ++stage) {
        const CarConfig car = carConfig(stage, 1);
        hold(std::to_string(car.speed), {fmt::format("SpeedOfRunningCarInStage{}_1", stage)});
        hold(std::to_string(car.price), {fmt::format("Stage{}TotalPriceOfCar1", stage)});
        hold(std::to_string(car.score), {fmt::format("Stage{}PerSecondScoreOfCar1", stage)});
    }
    return values;
}

TEST_F(Launch, AFirstStartLeavesExactlyTheseValuesInTheFile) {
    toTitle();
    wait(6);
    std::map<std::string, std::string> saved;
    // Reads the file itself, so that a value held only in memory would be missed.
    for (const auto& [name, value] : SaveFile(saveFile()).read())
        saved[name] = decodeValue<std::string>(value);

    // The drawn challenge types are a matter of chance.
    for (int slot = 1; slot <= 11; ++slot)
        EXPECT_EQ(saved.erase(fmt::format("DailyChallengeNumber{}", slot)), 1u);
    // An extra name fails as well as a missing one, so a new key written at the first start has to
    // be added to firstStartValues.
    EXPECT_THAT(saved, testing::ContainerEq(firstStartValues()));
}

TEST_F(Launch, TheSplashStaysForTenSecondsOfUnpausedTime) {
    game().launch();
    EXPECT_TRUE(shows("Splash_Android.png"));
    game().background();
    // These 20 seconds must not count: 9.9 seconds after the return the splash still stands, and
    // at 10.1 it is gone.
    wait(20);
    game().foreground();
    wait(9.9);
    EXPECT_TRUE(find<SplashScreen>());
    wait(0.2);
    EXPECT_TRUE(shows("MainScreen"));
}

TEST_F(Launch, AMountedExpansionFileCutsTheSplashShort) {
    game().launch();
    store().save(keys::obbLoaded, true);
    find<SplashScreen>()->CheckOBB();
    wait(0.6);
    EXPECT_TRUE(shows("MainScreen"));
    // The mark is used up by cutting the splash short.
    EXPECT_FALSE(store().get(keys::obbLoaded));
}

TEST_F(Launch, ABadConfigurationStopsItAndLeavesTheSaveAlone) {
    const TempFolder broken;
    broken.write("DuvessaConfig.plist", "<plist><dict><key>CarPlayArea1</key><dict/></dict></plist>");
    // Replaces the search paths, so that the game finds only the configuration whose first car is
    // missing.
    files().setSearchPaths({broken.path()});
    EXPECT_FALSE(game().launch());
    // This step normally saves, as a later test shows; after a failed launch it must write
    // nothing.
    game().background();

    EXPECT_THAT(takeComplaints(),
                ElementsAre(HasSubstr("DuvessaConfig.plist: the entry Car1 of CarPlayArea1")));
    EXPECT_EQ(game().desktop().takeMessages().size(), 1u);
    EXPECT_EQ(scenes().running(), nullptr);
    EXPECT_FALSE(store().contains(keys::walkThroughStep));
    EXPECT_FALSE(store().contains(keys::wentToBackground));
}

TEST_F(Launch, ClearsTheFlagsThatTheHostListed) {
    for (const auto& [number, name] : {std::pair{1000, "a"}, {1001, "b"}, {1002, "c"}}) {
        store().set(keys::spineFlagName(number), name);
        store().set(Key<bool>(std::string("SpineDataFlag_") + name), true);
    }
    // The number is the last one to clear, itself included: 1000 and 1001 go, 1002 stays.
    // Afterwards it is back at 1000.
    store().save(keys::spineResetData, 1001);
    game().launch();
    EXPECT_EQ(store().text("SpineDataFlag_a"), "false");
    EXPECT_EQ(store().text("SpineDataFlag_b"), "false");
    EXPECT_EQ(store().text("SpineDataFlag_c"), "true");
    EXPECT_EQ(store().get(keys::spineResetData), 1000);
}

// A case for the test below: the names stored under their numbers, the last number to clear, and
// the flags expected to be false or still true after the launch.
struct SpineListing {
    std::string_view name;
    std::map<int, std::string> names;
    int count;
    std::vector<std::string> cleared, kept;
};

class SpineFlags : public GameTest, public testing::WithParamInterface<SpineListing> {};

// A number under which no name is stored reads the empty name, and clears the flag of that name.
TEST_P(SpineFlags, AreClearedForEveryNumberUpToTheStoredOneWhateverTheGaps) {
    const auto& [_, names, count, cleared, kept] = GetParam();
    for (const auto& [number, name] : names) store().set(keys::spineFlagName(number), name);
    // All flags start out true, so a false one was cleared by the launch and a true one was left
    // alone.
    for (const auto& flags : {cleared, kept})
        for (const std::string& name : flags) store().set(Key<bool>("SpineDataFlag_" + name), true);
    store().save(keys::spineResetData, count);
    game().launch();
    for (const std::string& name : cleared) EXPECT_EQ(store().text("SpineDataFlag_" + name), "false") << name;
    for (const std::string& name : kept) EXPECT_EQ(store().text("SpineDataFlag_" + name), "true") << name;
    EXPECT_EQ(store().get(keys::spineResetData), 1000);
}

// In the gap case 1000 clears "a", 1001 has no name stored, and 1002 lies beyond the count, so "c"
// stays. With the largest int as the count the launch must still come to an end, and reach a name
// stored just one below it. A count of 999 lies before the first number and clears nothing.
INSTANTIATE_TEST_SUITE_P(
    , SpineFlags,
    testing::Values(
        SpineListing{"OneFarName", {{15'000, "far"}}, 15'000, {"far", ""}, {}},
        SpineListing{"AGapBeforeTheCount", {{1000, "a"}, {1002, "c"}}, 1001, {"a", ""}, {"c"}},
        SpineListing{
            "ADamagedCount", {{1000, "a"}, {1002, "c"}}, std::numeric_limits<int>::max(), {"a", "c", ""}, {}},
        SpineListing{"ANameFarOutAndADamagedCount",
                     {{1000, "a"}, {2'147'483'646, "far"}},
                     std::numeric_limits<int>::max(),
                     {"a", "far", ""},
                     {}},
        SpineListing{"ACountBelowTheFirst", {{1000, "a"}}, 999, {}, {"a", ""}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Launch, ClearsTheLastFlagOfALongListing) {
    // Makes 11,001 names, from 1000 to 12,000 inclusive. Only the last one's flag is set, so
    // stopping one short would show.
    constexpr int kLast = 12'000;
    for (int number = 1000; number <= kLast; ++number)
        store().set(keys::spineFlagName(number), std::to_string(number));
    store().set(Key<bool>("SpineDataFlag_12000"), true);
    store().save(keys::spineResetData, kLast);
    game().launch();
    EXPECT_EQ(store().text("SpineDataFlag_12000"), "false");
}

TEST_F(Launch, OnlyANewDayRenewsTheChallengesAndBringsTheGift) {
    game().launch();
    EXPECT_FALSE(globals.isRewardAvailable);
    // The first start writes the daily counters of stage 1 only.
    EXPECT_FALSE(store().contains(keys::dailyMerges(2)));
    // From here to the jackpot, values that neither relaunch may change.
    store().set(keys::installed, true);
    store().set(keys::language, 19);
    store().set(keys::notification, 0);
    store().set(keys::giftShopReward, 1);
    store().set(keys::jackpotReward, 1);
    store().set(keys::challengeType(1), 14);  // never drawn
    SetChallangeStatus(2);
    // The argument is the stage, and the call adds one: the count expected below is 1, not 3.
    DC_setTotalMergeCard(3);

    // The order matters: the launch on the same day must leave everything for the launch on the
    // 15th to renew.
    for (const auto& [day, renewed] : {std::pair{14, false}, {15, true}}) {
        SCOPED_TRACE(day);
        relaunchOn(day);
        EXPECT_EQ(globals.isRewardAvailable, renewed);
        EXPECT_EQ(challengeTypeInSlot(1) != 14, renewed);
        EXPECT_EQ(GetChallangeStatus(2), !renewed);
        EXPECT_EQ(DC_getTotalMergeCard(3), renewed ? 0 : 1);

        EXPECT_TRUE(store().get(keys::challengesDrawn));
        EXPECT_EQ(store().get(keys::jackpotReward), 1);
        EXPECT_EQ(store().get(keys::giftShopReward), 1) << "what a video paid for outlasts the day";
        EXPECT_EQ(globals.LanguageID, 19);
        EXPECT_EQ(globals.Notification, 0);
    }
}

TEST_F(Launch, TheBackgroundStepSavesAllBeforeAKill) {
    game().launch();
    globals.WhichStageSelected = 2;
    globals.TotalCar_CanRunOnTrack = 2;
    // Entry 0 belongs to no car. Two cars run, so 222 is saved for car 2 of stage 2, and 333 for
    // car 3 is not.
    globals.PointToMoveCar = {0, 111, 222, 333};
    // Due in 5 seconds that never pass here, so the diamonds arrive only if the step to the
    // background settles them early.
    settleAfter(*find<SplashScreen>(), 5, {.diamonds = 7});
    game().background();
    restart();

    EXPECT_EQ(getDiamond(), 7);
    EXPECT_EQ(getControlPointOfCarRunning(2, 2), 222);
    EXPECT_FALSE(store().contains(keys::lanePosition(3, 2)));
    EXPECT_TRUE(store().get(keys::wentToBackground));
}

TEST_F(Launch, AnAbsenceEndsAtTheReturnOrAtTheNextLaunch) {
    game().launch();
    wallClock().set({2026, 3, 14, 22, 30, 5});
    game().background();
    EXPECT_THAT(timeOfLeaving(), ElementsAre(14, 22, 30, 5));
    relaunchOn(16);
    // From 22:30:05 on the 14th to 9:00:00 on the 16th is two days less 13 hours, 30 minutes and 5
    // seconds: 172,800 - 48,605 = 124,195.
    EXPECT_EQ(store().get(keys::secondsAway), 2 * kSecondsPerDay - 13 * 3600 - 30 * 60 - 5);

    wallClock().advance(600);
    game().background();
    EXPECT_THAT(timeOfLeaving(), ElementsAre(16, 9, 10, 0));
    wallClock().advance(60);
    game().foreground();
    // An hour of play after the return. The game is then killed without going to the background,
    // so the next launch must not count this hour, nor the finished absence again.
    wallClock().advance(3600);
    restart();
    game().launch();
    // Both absences add up, as nothing has taken the first one yet: 124,195 + 60 = 124,255.
    EXPECT_EQ(takeSecondsAway(), 2 * kSecondsPerDay - 13 * 3600 - 30 * 60 - 5 + 60);
}

TEST_F(Launch, ComingBackRestoresOnlyTheSoundThatIsSwitchedOn) {
    game().launch();
    // One sound is on and the other off in each pass, so a mix-up of the two would show.
    for (const auto& [music, effects] : {std::pair{1, 0}, {0, 1}}) {
        globals.music = music;
        globals.effects = effects;
        game().background();
        // Volumes are not negative, so a sum of 0 means that both are silent.
        EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
        game().foreground();
        EXPECT_EQ(audio().musicVolume(), music);
        EXPECT_EQ(audio().effectsVolume(), effects);
    }
}

}  // namespace
}  // namespace fennimore
