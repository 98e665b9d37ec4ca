// The rewards as the player reaches them: from the play area, launch after launch.
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

// Its SetUp replaces that of RewardsTest, so there is no bare scene and no emptied balance. The
// tests compare diamonds with a value read beforehand.
class RewardsInTheGame : public RewardsTest {
protected:
    static constexpr Vec2 kCharacter{67, 960};

    void SetUp() override { toPlayArea(); }

    void relaunchOn(int day, int month) {
        // The clock must change before the restart, because the launch decides whether a new day
        // has begun.
        setClock(day, 9, 0, month);
        restart();
        toPlayArea();
    }

    void openFromCharacter() {
        tap(kCharacter);
        wait(0.4);
    }

    void openFromMenu() {
        tapOn("CommonScore_Panel_Setting.png");
        wait(4);
        tapOn("Achievement");
        wait(1);
    }

    void goTo(HubTab tab) {
        tapTab(tab);
        wait(0.6);
    }
};

TEST_F(RewardsInTheGame, EachNewDayBringsTheNextGiftAndUnclaimedChallenges) {
    EXPECT_FALSE(shows("DailyGiftPopup"));
    // The three days cross the end of a month, so a streak that compared day numbers alone would
    // break at 31 to 1.
    for (int streakDay = 1; const auto& [day, month] : {std::pair{30, 3}, {31, 3}, {1, 4}}) {
        SCOPED_TRACE(streakDay);
        relaunchOn(day, month);
        EXPECT_TRUE(shows(fmt::format("Day {} of Daily Gift", streakDay++)));
        closePage();

        // The 3 videos saved on the day before must be gone, or the claim below would prove
        // nothing.
        EXPECT_EQ(DC_getTotalVideoWatched(1), 0);
        store().save(keys::dailyVideos(1), 3);
        const int before = getDiamond();
        openFromCharacter();
        goTo(HubTab::Challenges);
        tapOn("Claim");
        closePage();
        EXPECT_EQ(getDiamond(), before + 5);
    }
    // A second launch on the same date brings no gift and keeps the claim.
    relaunchOn(1, 4);
    EXPECT_FALSE(shows("DailyGiftPopup"));
    EXPECT_TRUE(GetChallangeStatus(0));
}

TEST_F(RewardsInTheGame, APageLeftOpenAcrossMidnightClaimsNothingOfTheNewDay) {
    // Opening the page takes about one second of the two left, so its rows are still those of the
    // 14th.
    wallClock().set({2026, 3, 14, 23, 59, 58});
    store().save(keys::dailyVideos(1), 3);
    openFromCharacter();
    goTo(HubTab::Challenges);
    const Vec2 claim = shown("Claim").centre();
    const int before = getDiamond();

    wallClock().set({2026, 3, 15, 0, 0, 1});
    wait(0.5);  // the new day is drawn, and the page's countdown has not yet ticked
    // Aimed at where the old row had its button. It must neither pay for the old day nor mark the
    // new slot as claimed.
    tap(claim);
    wait(3);
    EXPECT_FALSE(GetChallangeStatus(0));
    EXPECT_EQ(getDiamond(), before);
    EXPECT_FALSE(shows("Claim")) << "the page shows the new day's rows";
    EXPECT_TRUE(shows("DailyChallange"));

    // Three videos on the new day earn a claim of their own, which shows that the stale tap used
    // nothing up.
    store().save(keys::dailyVideos(1), 3);
    closePage();
    openFromCharacter();
    goTo(HubTab::Challenges);
    tapOn("Claim");
    wait(3);
    EXPECT_TRUE(GetChallangeStatus(0));
    EXPECT_EQ(getDiamond(), before + 5);
}

TEST_F(RewardsInTheGame, ASpinKeepsItsTapsFromTheMenuBehindIt) {
    openFromMenu();
    goTo(HubTab::Jackpot);
    // Stands in for a watched video; the page picks the reward up in the next frame.
    store().save(keys::jackpotReward, 1);
    game().frame();
    tapOn("JackPot_Machine_PressButton.png");
    // The first close button in the tree belongs to the menu behind the hub, and the spin must
    // keep this tap from it.
    tap(allShown("Common_Popup_Close.png").front().centre());
    // Long enough for the reels, the payout and the release of the touches.
    wait(12);
    EXPECT_TRUE(shows("Come Back To Re-spin"));

    // One close takes away the hub alone and leaves the menu open.
    closePage();
    EXPECT_FALSE(shows("Jackpot_Popup"));
    EXPECT_TRUE(shows("Popup_Menu"));
}

TEST_F(RewardsInTheGame, TheTutorialPointsFromTabToTab) {
    goToLesson(lesson::kTapCharacter);
    openFromCharacter();
    for (const auto& [tab, text] : {std::pair{HubTab::Jackpot, "Here, You Will Get Free Rewards!"},
                                    {HubTab::Upgrades, "Here, You Can Purchase Your Boosters!"},
                                    {HubTab::Challenges, "Here, You Will Get Your Daily Challenges"}}) {
        // Outlasts the time at the start of each step in which input is off.
        wait(3);
        EXPECT_TRUE(shows(text)) << text;
        goTo(tab);
        EXPECT_FALSE(shows(text)) << text;
    }
    // Reaching the last tab ends the tutorial.
    EXPECT_FALSE(globals.IsWalkThroughHint);
}

}  // namespace
}  // namespace fennimore
