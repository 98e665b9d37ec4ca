/*
 * Drives the achievements page by saved merge counts and taps, and checks its rows, its claims and
 * the tutorial's hold on them. A claim is marked in the save at the tap, while the diamonds are
 * added only when their flight ends. The tests therefore read the status at once and the balance
 * after a wait.
 */
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

using AchievementsTest = RewardsTest;

TEST_F(AchievementsTest, ListsTheProgressOfTheSelectedStageDownToTheLastRow) {
    globals.WhichStageSelected = 2;
    store().save(keys::merges(1), 450);
    store().save(keys::merges(2), 20);
    scenes().replace(std::make_unique<Scene>());
    game().frame();
    openHub();
    // The 80 is 20 of the 25 merges in stage 2; the 450 merges of stage 1 must not count here.
    EXPECT_THAT(barPercentages("AchivementProgress.png"), testing::ElementsAre(20, 80, 40, 10));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Beginner", "Merge 25 Cars in Stage2", "80%", "x1"}));
    EXPECT_FALSE(shows("Claim"));

    for (int swipe = 0; swipe < 20; ++swipe) game().drag({300, 250}, {300, 900});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Legend", "Unlock All Tracks", "33%", "x10"}));
}

TEST_F(AchievementsTest, AClaimPaysOnceAndHoldsThePageUntilTheDiamondsArrive) {
    store().save(keys::merges(1), 50);
    // With the first row already claimed, 50 merges leave the second one, worth 2 diamonds.
    SetAchivmentStatus(1, 1);
    openHub();
    const Vec2 button = shown("Claim").centre();
    tap(button);
    EXPECT_TRUE(GetAchivmentStatus(2, 1));
    EXPECT_FALSE(shows("Claim"));

    game().drag({300, 400}, {300, 700});
    EXPECT_EQ(shown("Achieved").centre(), button) << "the list holds still";
    wait(0.4);
    // Neither a second tap nor the close button acts while the diamonds are on their way.
    tap(button);
    closePage();
    EXPECT_EQ(getDiamond(), 0);
    wait(1.5);
    EXPECT_EQ(getDiamond(), 2);
    EXPECT_EQ(DC_getTotalAchievementComplete(1), 1);
    EXPECT_EQ(shown("Survival").node->opacity(), 255);

    closePage();
    ASSERT_FALSE(isAnythingOpen());
    openHub();
    // A claimed row is dimmed when the page is next built, not at the moment of the claim.
    EXPECT_EQ(shown("Survival").node->opacity(), kDimmed);
    tap(button);
    wait(3);
    EXPECT_EQ(getDiamond(), 2);
}

TEST_F(AchievementsTest, TheDiamondsArriveWhenATabReplacesThePageBeforeOrDuringTheirFlight) {
    store().save(keys::merges(1), 50);
    openHub();
    // The claim lands on a page that is already due to be replaced, and must still pay its 2
    // diamonds.
    tapTab(HubTab::Jackpot);
    tapOn("Claim");
    wait(0.6);
    EXPECT_EQ(getDiamond(), 2);

    tapTab(HubTab::Achievements);
    wait(0.6);
    tapOn("Claim");
    wait(0.3);
    // Here the page goes while the diamonds fly; the other row's 1 makes 3.
    tapTab(HubTab::Jackpot);
    wait(3);
    EXPECT_EQ(getDiamond(), 3);
}

TEST_F(AchievementsTest, NothingIsClaimedDuringTheTutorial) {
    store().save(keys::merges(1), 25);
    globals.IsWalkThroughHint = true;
    openHub();
    tapOn("Claim");
    EXPECT_FALSE(GetAchivmentStatus(1, 1));
}

}  // namespace
}  // namespace fennimore
