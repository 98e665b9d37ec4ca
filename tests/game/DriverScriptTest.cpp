// The command language of tools/drive.
#include "core/state/Countdown.h"
#include "driver/Script.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Feeds text commands to a Driver through runCommand and checks the answers, the clock and the
// refusals. The commands of one run go in order to the same game, and that game lasts through the
// whole test, so a later run builds on the earlier ones. Each test gets a fresh one.
struct DriverScript : testing::Test {
    /// The answer to the last of them.
    std::vector<std::string> run(std::initializer_list<std::string> commands) {
        std::vector<std::string> answer;
        for (const std::string& command : commands) answer = runCommand(game, command);
        return answer;
    }
    Driver game;
};

TEST_F(DriverScript, GetGivesEveryDigitOfWhatSetWrote) {
    // The long double must come back without an exponent, and the string with both of its spaces.
    const std::pair<std::string, std::string> cases[] = {{"bool", "true"},
                                                         {"int", "-6"},
                                                         {"float", "0.91"},
                                                         {"double", "171780000000000000"},
                                                         {"string", "two  words"}};
    // A key never set answers with one empty line, not with no lines.
    EXPECT_THAT(run({"get Key"}), ElementsAre(""));
    for (const auto& [type, value] : cases) {
        EXPECT_THAT(run({fmt::format("set {} Key {}", type, value), "get Key"}), ElementsAre(value));
    }
}

TEST_F(DriverScript, TheClockFollowsTheFramesWhetherOrNotItWasSet) {
    const Countdown magnet = Countdown::ofBooster(Booster::Magnet, 1);
    magnet.start();
    run({"wait 100"});
    // The countdown began at 180: 180 - 100 = 80.
    EXPECT_EQ(magnet.remaining(), 80);

    run({"clock 2026-08-09 23:59:08", "wait 60"});
    // 60 seconds after 23:59:08 is 00:00:08, which also carries the date over to the 10th.
    EXPECT_EQ(wallClock().now(), (LocalTime{2026, 8, 10, 0, 0, 8}));
}

TEST_F(DriverScript, ItPlaysAndTellsWhatWasShownHeardAndAskedOfTheHost) {
    EXPECT_THAT(
        run({"launch", "tree"}),
        Contains(
            R"({"class":"Sprite","picture":"Splash_Android.png","tag":-1,"opacity":255,"x":320.0,"y":568.0})"));
    run({"wait 16", "tap 512 563", "wait 3", "drag 90 810 581 998", "wait 1"});
    EXPECT_THAT(run({"get TotalRunningCarInStage1"}), ElementsAre("1"));
    EXPECT_THAT(run({"sounds"}), Contains("play area music.mp3"));
    EXPECT_THAT(run({"calls"}), Contains("sendScreen Zelvorar : Car_PlayArea1"));
    // The first calls command took the list with it, so the second finds nothing.
    EXPECT_THAT(run({"calls"}), IsEmpty());
}

TEST_F(DriverScript, WhatMakesNoSenseIsRefused) {
    // With the game already launched, the launch in the list is a second one, and the other lines
    // cannot fail merely for want of a running game.
    run({"launch"});
    for (const char* line : {"launch", "jump", "tap 1", "wait 1s", "set int Key 1.5", "set long Key 1",
                             "clock 2026/03/14 10:00:00", "callback nobody", "shot /no/such/folder.png"}) {
        EXPECT_THROW(run({line}), std::exception) << line;
    }
}

}  // namespace
}  // namespace fennimore
