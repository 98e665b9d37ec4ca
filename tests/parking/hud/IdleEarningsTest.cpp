#include "parking/hud/IdleEarnings.h"

#include "parking/hud/HudTest.h"

namespace fennimore {
namespace {

TEST(SecondsAway, CountsInTheLargestUnitThatChanged) {
    const struct {
        LocalTime left;
        LocalTime now;
        int seconds;
    } cases[] = {
        {{2026, 3, 14, 10, 5, 0}, {2026, 3, 14, 10, 5, 59}, 0},
        {{2026, 3, 14, 10, 5}, {2026, 3, 14, 10, 12}, 420},
        {{2026, 3, 14, 10, 59}, {2026, 3, 14, 11, 1}, 3600},
        {{2026, 3, 14, 10}, {2026, 3, 14, 8}, 7200},
        {{2026, 3, 14, 23}, {2026, 3, 17, 1}, 3 * kSecondsPerDay},
        {{2026, 3, 14}, {2026, 3, 13}, kSecondsPerDay},
        {{2026, 3, 20}, {2026, 4, 10}, 21 * kSecondsPerDay},
        {{2025, 12, 31}, {2026, 1, 1}, kSecondsPerDay},
        {{2026, 2, 27}, {2026, 3, 2}, 3 * kSecondsPerDay},
        {{2028, 2, 27}, {2028, 3, 2}, 4 * kSecondsPerDay},
        {{2026, 1, 31}, {2026, 3, 2}, 2 * kSecondsPerDay},  // February has no 31st
    };
    for (const auto& [left, now, seconds] : cases) {
        EXPECT_EQ(secondsAway(left, now), seconds) << left.month << '/' << left.day << ' ' << left.hour;
    }
}

class IdleEarningsTest : public HudTest {
protected:
    static constexpr Vec2 kOk{320, 267};
    static constexpr Vec2 kClose{589, 933};

    /// The track earns 10 a second, without a car that would add to the balance on its own.
    IdleEarningsTest() {
        toPlayArea();
        setStageCarTotalEarningPerSecond(10, 1);
    }

    void goAway(int minutes) {
        game().background();
        wallClock().advance(minutes * 60);
        game().foreground();
        wait(0.1);
    }
};

TEST_F(IdleEarningsTest, EitherButtonCreditsOnceAndLeadsToTheCongratulation) {
    for (const Vec2 button : {kOk, kClose}) {
        const Coins before = coinBalance(1);
        goAway(5);
        tap(button);
        wait(3.5);
        EXPECT_TRUE(shows("+ 3000"));
        EXPECT_EQ(coinBalance(1), before);

        tap(button);
        tap(kOk);
        wait(2.5);
        EXPECT_EQ(coinBalance(1), before + 3000);
        EXPECT_TRUE(shows("Your Revenue Has Increased To 3000"));

        tapOn("Yeah!");
        wait(0.5);
        EXPECT_FALSE(shows("CongratulationPopup") || shows("PopupCarRobotNonStop"));
    }
}

TEST_F(IdleEarningsTest, NothingEarnedOpensNothing) {
    goAway(0);
    EXPECT_EQ(hud().childByTag(HudPopupTag), nullptr);
    EXPECT_FALSE(store().get(keys::wentToBackground));
}

TEST_F(IdleEarningsTest, AClockSetBackOverMidnightPaysADayAndNotAMonth) {
    goAway(-11 * 60);
    wait(3.5);
    EXPECT_TRUE(shows("+ 864K"));
}

TEST_F(IdleEarningsTest, OnlyAnUnclaimedAmountIsCarriedOver) {
    goAway(1);
    goAway(2);
    wait(3.5);
    EXPECT_EQ(allShown("PopupCarRobotNonStop").size(), 1u);
    tap(kOk);
    EXPECT_EQ(coinBalance(1), 500u + 1800);

    goAway(1);
    wait(3.5);
    tap(kOk);
    EXPECT_EQ(coinBalance(1), 500u + 1800 + 600);
}

TEST_F(IdleEarningsTest, QuittingWithoutClaimingLosesNothingAndClaimingPaysOnce) {
    goAway(1);
    goAway(2);
    restart();
    toPlayArea();
    EXPECT_EQ(coinBalance(1), 500u + 1800);

    goAway(1);
    wait(3.5);
    tap(kOk);
    const Coins claimed = coinBalance(1);
    restart();
    toTitle();
    EXPECT_EQ(coinBalance(1), claimed);
}

TEST_F(IdleEarningsTest, AVideoDoublesTheAmountUnlessItIsAlreadyCredited) {
    goAway(1);
    store().save(keys::idleEarningsReward, true);
    wait(0.1);
    EXPECT_EQ(coinBalance(1), 500u + 1200);

    store().save(keys::idleEarningsReward, true);
    wait(2.5);
    EXPECT_EQ(coinBalance(1), 500u + 1200);
    EXPECT_TRUE(shows("Your Revenue Has Increased To 1200"));
}

TEST_F(IdleEarningsTest, ReplacingTheLevelUpPopupReleasesItsFlag) {
    levelUp();
    ASSERT_TRUE(globals.IsLevelUpOpen);
    goAway(1);
    EXPECT_FALSE(shows("LevelUpPopup"));
    EXPECT_FALSE(globals.IsLevelUpOpen);
}

}  // namespace
}  // namespace fennimore
