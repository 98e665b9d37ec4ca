// Days, boosters and a changed clock on the real game, judged by what the next launch shows and pays.
#include "core/Launch.h"
#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Car_PlayArea1.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

constexpr Vec2 kSpeedButton{90, 160};

class ClockFlows : public GameTest {
protected:
    void relaunchAt(const LocalTime& time) {
        restart();
        wallClock().set(time);
        ASSERT_TRUE(game().launch());
    }

    void toTrack() {
        toPlayArea();
        find<Car_PlayArea1>()->parkingView().closeCarParkingView();
        game().frame();
    }

    static bool speedRuns() { return Countdown::ofBooster(Booster::Speed2X, 1).isRunning(); }
};

TEST_F(ClockFlows, TheDaysGiftIsDueOnceADayUntilItIsClaimed) {
    toTitle();
    const struct {
        LocalTime launch;
        bool killOnTheTitle;
        std::optional<int> giftDay;
    } launches[] = {
        {{2026, 3, 15, 9}, true, 1},    // killed on the title before it was seen
        {{2026, 3, 15, 11}, false, 1},  // the same gift, then claimed
        {{2026, 3, 15, 12}, false, std::nullopt},
        {{2026, 3, 14, 12}, false, std::nullopt},  // a clock set back a day
        {{2026, 3, 16, 9}, false, 2},
        {{2026, 4, 16, 9}, false, 1},  // the same date a month later
    };
    for (const auto& [launch, killOnTheTitle, giftDay] : launches) {
        SCOPED_TRACE(testing::Message() << launch.month << "/" << launch.day << " " << launch.hour);
        relaunchAt(launch);
        wait(10.5);
        ASSERT_TRUE(shows("MainScreen"));
        if (killOnTheTitle) continue;
        toPlayArea();
        EXPECT_EQ(shows("DailyGiftPopup"), giftDay.has_value());
        if (!giftDay) continue;
        EXPECT_TRUE(shows(fmt::format("Day {} of Daily Gift", *giftDay)));
        tapOn("Claim");
        wait(3.1);
        closePage();
    }
    EXPECT_EQ(coinBalance(1), 500u + 5000 + 5000);
    EXPECT_EQ(getDiamond(), 10 + 3);
}

TEST_F(ClockFlows, MidnightInARunningGameRenewsTheChallengesAsAColdStartWould) {
    toPlayArea();
    wallClock().set({2026, 3, 14, 23, 59, 50});
    SetChallangeStatus(0);
    DC_setTotalVideoWatched(1);
    DC_setTotalMergeCard(2);
    wait(11);
    EXPECT_FALSE(GetChallangeStatus(0));
    EXPECT_EQ(DC_getTotalVideoWatched(1) + DC_getTotalMergeCard(2), 0);
    EXPECT_EQ(store().get(keys::challengesDate), 20260315);
    const int drawn = challengeTypeInSlot(1);

    // What the new day earned is kept by the day's first cold start.
    DC_setTotalVideoWatched(1);
    SetChallangeStatus(2);
    relaunchAt({2026, 3, 15, 8});
    EXPECT_EQ(DC_getTotalVideoWatched(1), 1);
    EXPECT_TRUE(GetChallangeStatus(2));
    EXPECT_EQ(challengeTypeInSlot(1), drawn);
    EXPECT_TRUE(globals.isRewardAvailable) << "the gift waits for the day's first start";
}

TEST_F(ClockFlows, ABoosterRunsItsPaidTimeWhenTheClockGoesBackAnHour) {
    grant(Booster::Speed2X, 1);
    toTrack();
    wallClock().set({2026, 3, 14, 10, 0, 0});
    tap(kSpeedButton);
    wait(30);
    wallClock().set({2026, 3, 14, 9, 0, 30});
    wait(2);
    EXPECT_TRUE(speedRuns());
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("01:2")));
    wait(86);
    EXPECT_TRUE(speedRuns());
    wait(3);
    EXPECT_FALSE(speedRuns());
}

// The place that a running game keeps is lost with it: a kill and a clock set back meanwhile give the
// booster its whole time again, from the launch.
TEST_F(ClockFlows, ABoosterFoundStartedInTheFutureTakesUpFromItsStart) {
    grant(Booster::Speed2X, 1);
    toTrack();
    wallClock().set({2026, 3, 14, 10, 0, 0});
    tap(kSpeedButton);
    wait(30);
    relaunchAt({2026, 3, 14, 9, 0, 0});
    wait(10.5);
    toTrack();
    const int left = Countdown::ofBooster(Booster::Speed2X, 1).remaining();
    EXPECT_GT(left, 110);
    wait(left - 1);
    EXPECT_TRUE(speedRuns());
    wait(2);
    EXPECT_FALSE(speedRuns());
}

TEST_F(ClockFlows, ABoosterLeftRunningIsOverOnALaterDay) {
    grant(Booster::Speed2X, 2);
    toTrack();
    tap(kSpeedButton);
    wait(1);
    game().background();
    relaunchAt({2026, 3, 15, 10, 0, 30});
    wait(10.5);
    toTrack();
    EXPECT_FALSE(speedRuns());
    EXPECT_EQ(shown("Common_Booster_SpeedDouble.png").node->opacity(), 255);
    EXPECT_EQ(getTotalBoosterValue(Booster::Speed2X, 1), 1);
}

}  // namespace
}  // namespace fennimore
