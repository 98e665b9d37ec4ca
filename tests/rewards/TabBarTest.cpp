/*
 * Checks the tab bar that the pages of the hub share: which taps it takes, when the page changes,
 * and which tabs carry a mark. A tap sets the current tab at once, but the page is replaced half a
 * second later, and most cases play on that gap. Pages follow one another under the same tag on
 * the same holder, so one child at most shows that none was left behind.
 */
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

using TabBarTest = RewardsTest;
using enum HubTab;

TEST_F(TabBarTest, EachTabReplacesThePageOnTheSameHolderAfterHalfASecond) {
    openHub();
    const std::tuple<HubTab, const char*, const char*> stops[]{
        {Jackpot, "AchivementJackpotBtn.png", "Jackpot_Popup"},
        {Upgrades, "AchivementSpeed2xBtn.png", "UpgradePopup"},
        {Challenges, "AchivementDailyChallangeBtn.png", "DailyChallange"},
        {Achievements, "AchivementTrophyBtn.png", "AchivementPopup"}};
    for (const auto& [tab, button, page] : stops) {
        SCOPED_TRACE(page);
        // White before the tap and grey afterwards: the tab of the open page is the grey one.
        EXPECT_EQ(shown(button).node->color(), kWhite);
        tapOn(button);
        // 0.4 and then 0.15 seconds enclose the half second, so the page is seen both before and
        // after the change.
        wait(0.4);
        EXPECT_EQ(globals.PopupCurrentNavigation, static_cast<int>(tab));
        EXPECT_FALSE(shows(page));
        wait(0.15);
        ASSERT_EQ(holder().children().size(), 1u);
        EXPECT_EQ(shown(page).node, holder().childByTag(ModalPopupTag));
        EXPECT_EQ(shown(button).node->color(), (Color{180, 180, 180}));
    }
}

TEST_F(TabBarTest, OnlyTheFirstOfTwoQuickTapsActsAndNoneDuringAnAd) {
    openHub();
    globals.isInterStialAdDisplay = true;
    tapTab(Jackpot);
    // The tap made during the ad must be lost, not kept for later, or Jackpot would open in place
    // of Upgrades.
    globals.isInterStialAdDisplay = false;
    tapTab(Upgrades);
    tapTab(Challenges);
    wait(2);
    EXPECT_TRUE(shows("UpgradePopup"));
    EXPECT_EQ(holder().children().size(), 1u);
}

TEST_F(TabBarTest, ClosingWinsOverATabInEitherOrder) {
    openHub();
    // The close comes while the change is pending and must cancel it; below, the tab comes while
    // the page is already closing.
    tapTab(Upgrades);
    closePage();
    EXPECT_FALSE(isAnythingOpen());

    openHub();
    tap(kPageClose);
    tapTab(Upgrades);
    wait(0.6);
    EXPECT_FALSE(isAnythingOpen());
}

TEST_F(TabBarTest, MarksFollowWhatWaitsToBeClaimed) {
    const auto marks = [this] {
        // The marks are brought up to date by a frame, so a change in the save shows after one.
        game().frame();
        std::vector<std::string_view> tabs;
        for (const Shown& mark : allShown("Common_ExclamationMark.png"))
            tabs.push_back(mark.node->parent()->pictureName());
        return tabs;
    };
    openHub(Upgrades);
    EXPECT_THAT(marks(), testing::IsEmpty());
    store().save(keys::merges(1), 25);
    EXPECT_THAT(marks(), testing::ElementsAre("AchivementTrophyBtn.png"));
    // Claiming the row takes its mark away, and the 3 videos then put one on another tab.
    SetAchivmentStatus(1, 1);
    store().save(keys::dailyVideos(1), 3);
    EXPECT_THAT(marks(), testing::ElementsAre("AchivementDailyChallangeBtn.png"));
}

TEST_F(TabBarTest, TheTutorialAdmitsOneTabAtATimeAndNeedsNoHud) {
    globals.IsWalkThroughHint = true;
    goToLesson(lesson::kOpenAchievements);
    openHub(Jackpot);
    // The tap inside openHub came too early and was lost, so the first page is still the current
    // one.
    EXPECT_EQ(globals.PopupCurrentNavigation, 1) << "input is off for the first two seconds";

    for (const auto& [next, step] : {std::pair{Jackpot, -4}, {Upgrades, -5}, {Challenges, -6}}) {
        EXPECT_EQ(getWalkThroughHintStep(), step);
        // Outlasts the two seconds without input that begin each step, so the refusals below are
        // the tutorial's own.
        wait(2.1);
        tap(kPageClose);
        // Taps every tab but the expected one, the current one included. Had any of them acted,
        // the tap on the right tab would come too late.
        for (const HubTab other : {Achievements, Jackpot, Upgrades, Challenges}) {
            if (other != next) tapTab(other);
        }
        tapTab(next);
        wait(0.6);
        EXPECT_EQ(globals.PopupCurrentNavigation, static_cast<int>(next));
    }
    EXPECT_FALSE(globals.IsWalkThroughHint);
    // The close button, refused in each step above, works again once the tutorial is over.
    closePage();
    EXPECT_FALSE(isAnythingOpen());
}

}  // namespace
}  // namespace fennimore
