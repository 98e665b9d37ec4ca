/*
 * Checks what the track earns while the game is away and how it is paid out. An absence is
 * simulated by sending the game to the background, moving the wall clock on and bringing the game
 * back; the amount is then minutes times 60 times the 10 coins a second set for stage 1. It is
 * credited by a button, by a recorded video reward or on return to the play area after a restart,
 * and it is paid once.
 */
#include "parking/hud/IdleEarnings.h"

#include "parking/hud/HudTest.h"
#include "parking/popups/PopupCarRobotNonStop.h"

namespace fennimore {
namespace {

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
        // This tap comes too early: 3.5 s later the popup still offers 5 x 60 x 10 = 3000 and the
        // balance has not moved.
        tap(button);
        wait(3.5);
        EXPECT_TRUE(shows("+ 3000"));
        EXPECT_EQ(coinBalance(1), before);

        tap(button);
        // The tap before has claimed the amount, so this one must not add a second 3000.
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

TEST_F(IdleEarningsTest, AClockSetBackPaysNothing) {
    // The clock now stands eleven hours before the departure. That counts as no earnings, and the
    // background flag is cleared all the same.
    goAway(-11 * 60);
    EXPECT_EQ(hud().childByTag(HudPopupTag), nullptr);
    EXPECT_FALSE(store().get(keys::wentToBackground));
}

TEST_F(IdleEarningsTest, TimeOnTheTitleBetweenTwoAbsencesIsNotPaid) {
    for (const int stay : {1, 2}) {
        SCOPED_TRACE(stay);
        scenes().replace(sceneFactories.title());
        wait(1);
        goAway(5);
        // If it were paid, the stay would add 36,000 an hour. Only the absences count: 5 and 30
        // minutes give 3000 + 18,000 = 21,000 a round, so 42,000 after both.
        wait(stay * 3600);
        if (stay == 2) {
            restart();  // a kill on the title, and a new launch
            toTitle();
        }
        goAway(30);
        toPlayArea();
        wait(3.5);
        tap(kOk);
        EXPECT_EQ(coinBalance(1), 500u + (stay == 1 ? 21'000 : 42'000));
    }
}

TEST_F(IdleEarningsTest, OnlyAnUnclaimedAmountIsCarriedOver) {
    goAway(1);
    // The unclaimed 600 joins the new 1200 in a single popup of 1800; once that is claimed, the
    // next minute brings just 600.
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
    // The saved reward stands for a watched video and turns 600 into 1200; recorded again after
    // the credit, it pays nothing.
    store().save(keys::idleEarningsReward, 1);
    wait(0.1);
    EXPECT_EQ(coinBalance(1), 500u + 1200);

    store().save(keys::idleEarningsReward, 1);
    wait(2.5);
    EXPECT_EQ(coinBalance(1), 500u + 1200);
    EXPECT_TRUE(shows("Your Revenue Has Increased To 1200"));
}

// Searches depth first, the node itself before its children, and returns null when no picture
// matches.
Node* withPicture(Node& from, std::string_view picture) {
    if (from.pictureName() == picture) return &from;
    for (const auto& child : from.children()) {
        if (Node* found = withPicture(*child, picture)) return found;
    }
    return nullptr;
}

// The video button pops in at 2.7 s and pulses from 4.7 s. Brought within reach, it squashes at any tap
// but one during its squash, and whenever it is tapped it keeps its shape: a pulse that begins in the
// middle of a squash waits for its end.
TEST_F(IdleEarningsTest, TheVideoButtonSquashesWhenTappedAndKeepsItsShape) {
    for (const double tapAt : {3.5, 4.6, 6.2}) {
        SCOPED_TRACE(tapAt);
        game().background();
        wallClock().advance(60);
        game().foreground();
        while (!find<PopupCarRobotNonStop>()) game().frame();
        Node& button = *withPicture(*find<PopupCarRobotNonStop>(), "CarRobot_Button.png");
        button.setPosition({320, 600});
        wait(tapAt);
        const Vec2 onButton = shown("CarRobot_Button.png").centre();
        tap(onButton);
        EXPECT_GT(button.scaleX(), button.scaleY() + 0.01f) << "it squashes";
        wait(0.1);
        tap(onButton);
        // Whatever the tap time, sampling begins about 8.1 s after the popup was found, when the
        // pulse is running.
        wait(8 - tapAt);
        // Both start outside the expected range of 1 to 1.1, so the first frame replaces them.
        float least = 2;
        float most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            game().frame();
            ASSERT_EQ(button.scaleX(), button.scaleY()) << "out of shape";
            least = std::min(least, button.scaleX());
            most = std::max(most, button.scaleX());
        }
        EXPECT_NEAR(least, 1, 0.01);
        EXPECT_NEAR(most, 1.1, 0.01);

        tap(kOk);
        wait(3);
        tapOn("Yeah!");
        wait(0.5);
    }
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
