/*
 * Exercises the boosters of the play area: double speed, the rainbow that doubles earnings and the
 * money truck that pays coins. Tests stock a booster, enter the track, tap its button and then
 * move time on, either frame by frame with wait or in one jump of the wall clock. Results are read
 * from the countdown, the labels, the saved earnings and the coin balance. The recurring rule is
 * that a booster's effect lasts exactly as long as its countdown, even if the screen is rebuilt
 * meanwhile, and that doubled earnings are not written to the save.
 */
#include "engine/text/Label.h"
#include "playarea/PlayAreaTest.h"

namespace fennimore {
namespace {

using BoostersTest = PlayAreaTest;

// Asks the countdown of stage 1 itself, so the answer does not depend on what the screen shows.
bool runs(Booster booster) {
    return Countdown::ofBooster(booster, 1).isRunning();
}

TEST_F(BoostersTest, DoubleSpeedRunsItsTwoMinutesAtAnyTimeOfDay) {
    saveRacing(1, {.speed = 5});
    grant(Booster::Speed2X, 3);
    toTrack();
    // A plain morning, a run that crosses midnight after 30 seconds, and a start on the stroke of
    // midnight two days later.
    for (const LocalTime start :
         {LocalTime{2026, 3, 14, 10, 0, 0}, {2026, 3, 14, 23, 59, 30}, {2026, 3, 16, 0, 0, 0}}) {
        wallClock().set(start);
        tap(kSpeedButton);
        wait(1.1);
        EXPECT_TRUE(shows("01:59"));
        EXPECT_TRUE(shows("Speed 2X"));
        // Puts the car back at the start of the path, so that each stride is measured from the
        // same point.
        globals.PointToMoveCar[1] = 0;
        EXPECT_EQ(stride(1), 10);

        // 1.1 + 116 + 1 makes 118.1 seconds, still inside the two minutes; the further 3 seconds
        // end them at 121.1.
        wallClock().advance(116);
        wait(1);
        EXPECT_TRUE(runs(Booster::Speed2X));
        wait(3);
        globals.PointToMoveCar[1] = 0;
        EXPECT_EQ(stride(1), 5);
    }
    EXPECT_EQ(getTotalBoosterValue(Booster::Speed2X, 1), 0);
    EXPECT_EQ(getTotalSpeed2xBoosterUsed(1), 3);
    // The daily counts start again at each midnight: the last start is the 16th's only one.
    EXPECT_EQ(DC_getTotalNitroBooster(1), 1);
    EXPECT_EQ(DC_getTotalUseanyBooster(1), 1);
}

TEST_F(BoostersTest, OnlyAReadyButtonInPlainViewStarts) {
    grant(Booster::Speed2X, 2);
    grant(Booster::Rainbow);
    // Granting none opens the truck's button but leaves it without stock, which is the case tapped
    // below.
    grant(Booster::MoneyTruck, 0);
    toPlayArea();
    tap(kSpeedButton);
    EXPECT_FALSE(runs(Booster::Speed2X)) << "under the lot";

    area().parkingView().closeCarParkingView();
    globals.isInterStialAdDisplay = true;
    tap(kSpeedButton);
    EXPECT_FALSE(runs(Booster::Speed2X)) << "under an advert";
    globals.isInterStialAdDisplay = false;

    tap(kTruckButton);
    EXPECT_FALSE(runs(Booster::MoneyTruck)) << "none in stock";
    tap(kSpeedButton);
    tap(kRainbowButton);
    EXPECT_FALSE(runs(Booster::Rainbow)) << "under the banner";

    // The banner of the double speed has to go before the buttons take taps again.
    wait(kBannerSeconds);
    tap(kSpeedButton);
    // Two were granted and one was used; a tap during the run must not take the second.
    EXPECT_EQ(getTotalBoosterValue(Booster::Speed2X, 1), 1) << "already running";
    tap(kRainbowButton);
    EXPECT_TRUE(runs(Booster::Rainbow));
}

TEST_F(BoostersTest, TheRainbowDoublesTheEarningsAndItsEndSavesThemHalved) {
    saveRacing(1, {.score = 60});
    store().save(keys::openLanes(1), 2);
    setStageCarRunningScorePerSecond(2, 40, 1);
    grant(Booster::Rainbow);
    toTrack();
    tap(kRainbowButton);
    EXPECT_TRUE(shows("120/sec"));
    // A car added during the rainbow counts double too: (60 + 40) x 2 is 200, while the saved
    // total is the plain 100.
    area().addCarToTrack(2, 2, 2);
    EXPECT_TRUE(shows("200/sec"));
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), 100) << "the doubling is never saved";

    // The rainbow lasts two hours, so this jump and the short wait end it, and the label falls
    // back to the saved figure.
    wallClock().advance(7200);
    wait(1.1);
    EXPECT_TRUE(shows("100/sec"));
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), 100);
}

TEST_F(BoostersTest, ATrackRebuiltUnderTheRainbowLeavesTheIdleEarningsUndoubled) {
    saveRacing(1, {.score = 4});
    grant(Booster::Rainbow);
    toTrack();
    tap(kRainbowButton);
    // The rebuilt track adds its cars up again while the rainbow is still running, the moment at
    // which a doubled sum could slip into the save.
    restart();
    toTitle();
    globals.isRewardAvailable = false;
    toTrack();
    EXPECT_TRUE(shows("8/sec")) << "the rainbow still runs";
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), 4);

    // An hour away pays what the cars earn, 4 x 3600.
    game().background();
    wallClock().advance(3600);
    game().foreground();
    wait(3.5);
    // 14,400 coins are shortened to 14K; a doubled rate would give 28,800 and show 28K.
    EXPECT_TRUE(shows("+ 14K"));
    EXPECT_FALSE(shows("+ 28K"));
}

TEST_F(BoostersTest, ARebuiltScreenResumesWhatRunsAndEndsWhatIsOver) {
    saveRacing(1, {.score = 60});
    grant(Booster::Speed2X);
    grant(Booster::Rainbow);
    // Started without the buttons and then aged ten minutes, so the screen being built finds one
    // booster long over and one still running.
    Countdown::ofBooster(Booster::Speed2X, 1).start();
    Countdown::ofBooster(Booster::Rainbow, 1).start();
    wallClock().advance(600);
    toTrack();
    EXPECT_FALSE(runs(Booster::Speed2X));
    EXPECT_EQ(shown("Common_Booster_SpeedDouble.png").node->opacity(), 255);
    EXPECT_EQ(shown("Common_Booster_Rainbow.png").node->opacity(), 100);
    // Two hours less ten minutes leaves 1:50:00. The last digit is left open because entering the
    // track takes a few seconds.
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("01:49:5")));
    EXPECT_EQ(globals.TotalEarningPerSecond, 120u);
}

TEST_F(BoostersTest, TheTruckPaysTwiceASecondAndAtEveryTapUntilItsMinuteIsOver) {
    constexpr std::string_view kTruck = "PlayArea_RacingMoneyTrack.png";
    constexpr Coins kPayout = 3000;
    inventUpTo(12);
    grant(Booster::MoneyTruck, 2);
    toTrack();
    const auto payoutsOfARun = [&](int taps) {
        const Coins before = coinBalance(1);
        // Each run begins at the same time of day, so the two can be compared payout for payout.
        wallClock().set({2026, 3, 14, 11, 0, 0});
        tap(kTruckButton);
        wait(kBannerSeconds);
        for (int i = 0; i < taps; ++i) tapOn(kTruck);
        wait(58);
        EXPECT_FALSE(shows(kTruck));
        // Whatever was earned must be whole payouts, which shows that no other income got into the
        // count.
        EXPECT_EQ((coinBalance(1) - before) % kPayout, 0u);
        return static_cast<int>((coinBalance(1) - before) / kPayout);
    };
    const int untouched = payoutsOfARun(0);
    // Two payouts a second over a minute make 120; the margin covers the first and last moments of
    // the run.
    EXPECT_NEAR(untouched, 120, 5);
    // Each tap adds exactly one payout on top of those that come by themselves.
    EXPECT_EQ(payoutsOfARun(3), untouched + 3);
}

TEST_F(BoostersTest, ATruckStillPaidForDrivesAgainWhenTheScreenIsBuiltAnew) {
    constexpr std::string_view kTruck = "PlayArea_RacingMoneyTrack.png";
    constexpr Coins kPayout = 3000;
    constexpr Vec2 kMapButton{581, 998};
    constexpr Vec2 kLeftTab{32, 568};
    constexpr Vec2 kRightTab{608, 568};
    inventUpTo(12);
    store().save(keys::unlockedStages, kStageCount);
    // One truck for each way of leaving below.
    grant(Booster::MoneyTruck, 3);

    const struct {
        const char* rebuild;
        std::function<void()> leaveAndReturn;
    } cases[] = {
        {"back to the title and Play",
         [&] {
             game().back();
             wait(5.5);
             tapOn("Ms_Play.png");
             wait(2.5);
         }},
        {"a stage switch and back",
         [&] {
             tap(kMapButton);
             wait(0.5);
             for (const Vec2 tab : {kRightTab, kLeftTab}) {
                 tap(tab);
                 wait(1.5);
             }
         }},
        {"a relaunch",
         [&] {
             restart();
             toTitle();
             globals.isRewardAvailable = false;
             toPlayArea();
         }},
    };
    for (const auto& [rebuild, leaveAndReturn] : cases) {
        toTrack();
        tap(kTruckButton);
        wait(kBannerSeconds);
        leaveAndReturn();
        ASSERT_TRUE(shows("Car_PlayArea1")) << rebuild;
        area().parkingView().closeCarParkingView();
        game().frame();
        EXPECT_TRUE(shows(kTruck)) << rebuild;

        // The countdown goes on while the screen is away, so the rest is read only after the
        // return; payouts are expected for that rest, not for a full minute.
        const int rest = Countdown::ofBooster(Booster::MoneyTruck, 1).remaining();
        EXPECT_GT(rest, 30) << rebuild;
        const Coins before = coinBalance(1);
        // Runs a little past the end, which also leaves no truck over for the next case.
        wait(rest + 1.5);
        EXPECT_FALSE(shows(kTruck)) << rebuild;
        const double payouts = static_cast<double>(coinBalance(1) - before) / kPayout;
        EXPECT_NEAR(payouts, 2.0 * rest, 4) << rebuild;
    }
    EXPECT_EQ(DC_getTotalMoneyTruck(1), 3) << "a truck driven again is no new use";
}

TEST_F(BoostersTest, DoubleSpeedDoublesWhatEveryCarEarns) {
    // A save made before the speeds were lowered still holds the faster speeds of its levels.
    const struct {
        int stage;
        int level;
        // Zero stands for the speed configured for that level; other values play an old save.
        int savedSpeed = 0;
    } cases[] = {{1, 30}, {1, 40}, {1, 50}, {2, 40}, {3, 40}, {1, 50, 28}, {2, 40, 20}, {3, 40, 14}};
    for (const auto [stage, level, savedSpeed] : cases) {
        inventUpTo(level, stage);
        const int speed = savedSpeed > 0 ? savedSpeed : carConfig(stage, level).speed;
        saveRacing(1, {.level = level, .score = 1000, .speed = speed}, stage);
        grant(Booster::Speed2X, 1, stage);
        toTrack(stage);
        // From just after a pass through the gate, so that both minutes hold whole passes.
        const auto earnedInAMinute = [&] {
            const Coins start = coinBalance(stage);
            // Steps until the balance first moves, which means a car has just begun to pay. The
            // limit of 1000 frames keeps a car that never pays from hanging the test.
            for (int frame = 0; frame < 1000 && coinBalance(stage) == start; ++frame) game().frame();
            // A pass is paid in instalments; this lets the rest of them arrive before the minute
            // is measured.
            wait(0.3);
            const Coins before = coinBalance(stage);
            wait(60);
            return static_cast<double>(coinBalance(stage) - before);
        };
        const double plain = earnedInAMinute();
        tap(kSpeedButton);
        const double doubled = earnedInAMinute();
        EXPECT_GT(plain, 0) << "stage " << stage << ", level " << level << ", saved speed " << speed;
        // A minute holds only whole passes, so the ratio may miss 2 slightly by one pass more or
        // less.
        EXPECT_NEAR(doubled / plain, 2, 0.2)
            << "stage " << stage << ", level " << level << ", saved speed " << speed;
        // Ends the double speed before the next case, whose first minute has to be a plain one.
        wallClock().advance(120);
        wait(1.1);
    }
}

TEST_F(BoostersTest, AnIdleButtonGetsItsMarkUntilItIsUsed) {
    grant(Booster::Speed2X);
    grant(Booster::Rainbow);
    toTrack();
    const auto marked = [](std::string_view picture) {
        const Node* button = shown(picture).node;
        // The picture is the same on every button, so a mark is told apart by the button it is
        // attached to.
        return std::ranges::any_of(allShown("Common_ExclamationMark.png"),
                                   [button](const Shown& mark) { return mark.node->parent() == button; });
    };
    // Marks come one at a time: the rainbow's between 11.5 and 12.5 seconds, the double speed's
    // within the next 6.
    wait(11.5);
    EXPECT_FALSE(marked("Common_Booster_Rainbow.png"));
    wait(1);
    EXPECT_TRUE(marked("Common_Booster_Rainbow.png"));
    EXPECT_FALSE(marked("Common_Booster_SpeedDouble.png"));
    wait(6);
    EXPECT_TRUE(marked("Common_Booster_SpeedDouble.png"));
    tap(kSpeedButton);
    EXPECT_FALSE(marked("Common_Booster_SpeedDouble.png"));
}

TEST_F(BoostersTest, TheTracksFiguresArePlainWhite) {
    saveRacing(1, {.level = 10, .score = 7, .speed = 10});
    setControlPointOfCarRunning(1, 500, 1);
    grant(Booster::Speed2X);
    toTrack();
    tap(kSpeedButton);
    wait(1.1);
    // The node is kept now because its text changes with the next second, after which it could not
    // be found by 01:59.
    const Node* countdown = shown("01:59").node;
    // The amount is only on screen for a while after the car passes the gate, so the loop stops in
    // the frame where it appears. A pass pays four times the score: 4 x 7 = 28.
    for (int frame = 0; frame < 300 && !shows("+28"); ++frame) game().frame();

    const struct {
        const Node* label;
        bool bold;
    } figures[] = {{shown("1/1").node, true}, {countdown, true}, {shown("+28").node, false}};
    for (const auto& [node, bold] : figures) {
        const auto* label = dynamic_cast<const Label*>(node);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text());
        EXPECT_EQ(label->textColor(), kWhite);
        EXPECT_EQ(label->outlineWidth(), 0);
        EXPECT_EQ(label->isBold(), bold);
    }
}

}  // namespace
}  // namespace fennimore
