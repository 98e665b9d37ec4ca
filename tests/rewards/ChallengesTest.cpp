/*
 * Checks the daily challenges page: the progress of its three slots, the claims, and the countdown
 * to the midnight at which a new set is drawn. The counters and slot types are written to the save
 * and the wall clock is set before the page opens, since the rows and the countdown are built from
 * them. Claims pay after a delay, so balances are read after a wait.
 */
#include "core/Text.h"
#include "driver/Tour.h"
#include "rewards/RewardsTest.h"

namespace fennimore {
namespace {

class ChallengesTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Fixes what the lower two rows count: merges in slot 1 and diamond cars in slot 2. Slot 0
        // counts watched videos.
        store().save(keys::challengeType(1), 1);
        store().save(keys::challengeType(2), 9);
    }
};

TEST_F(ChallengesTest, ShowsEachSlotsProgressAndTheTimeUntilMidnight) {
    store().save(keys::dailyMerges(1), 150);
    store().save(keys::dailyDiamondCars(1), 7);
    setClock(14, 10);
    openHub(HubTab::Challenges);
    // No videos give 0, 150 of 200 merges give 75, and 7 diamond cars fill the last bar.
    EXPECT_THAT(barPercentages("DC_Progress.png"), testing::ElementsAre(0, 75, 100));
    EXPECT_EQ(allShown("Claim").size(), 1u);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Merge 200 Cars In A Day", "New Challenges in : 14:00:00"}));
    wait(2);
    EXPECT_TRUE(shows("New Challenges in : 13:59:58"));
}

TEST_F(ChallengesTest, HammeringClaimPaysOnce) {
    store().save(keys::dailyVideos(1), 3);
    openHub(HubTab::Challenges);
    const Vec2 button = shown("Claim").centre();
    // The claim is marked at the first tap, so the other 24 find nothing to pay, even before the 5
    // diamonds arrive.
    for (int taps = 0; taps < 25; ++taps) tap(button);
    EXPECT_TRUE(shows("Claimed"));
    EXPECT_EQ(getDiamond(), 0);
    wait(3);
    EXPECT_EQ(getDiamond(), 5);
}

TEST_F(ChallengesTest, ASlotOfAnUnknownTypeCountsNothingAndPaysNothing) {
    store().save(keys::challengeType(0), 99);
    store().save(keys::challengeType(2), -1);
    store().save(keys::dailyVideos(1), 3);
    store().save(keys::dailyMerges(1), 200);
    openHub(HubTab::Challenges);
    EXPECT_THAT(barPercentages("DC_Progress.png"), testing::ElementsAre(0, 100, 0));
    // Both unknown types fall back to the video text, yet the 3 saved videos must not fill their
    // bars.
    EXPECT_EQ(std::ranges::count(texts(), "Watch 3 Video Ad & Get Rewards In A Day"), 2);
    ASSERT_EQ(allShown("Claim").size(), 1u) << "the merges' alone";

    // Where the first row's Claim stands when it shows.
    const Vec2 merges = shown("Claim").centre();
    tapAndWait(merges + Vec2{0, 170}, 3);
    EXPECT_EQ(getDiamond(), 0);
    tapAndWait(merges, 3);
    EXPECT_EQ(getDiamond(), 3);
    EXPECT_FALSE(isDailyChallangeCompleted(1)) << "nor does the HUD see one to claim";
}

TEST_F(ChallengesTest, AClaimOutlivesThePageAndStaysClaimed) {
    store().save(keys::dailyMerges(1), 200);
    openHub(HubTab::Challenges);
    tapOn("Claim");
    closePage();
    EXPECT_EQ(getDiamond(), 3);

    // With the counter back at 0 the row still reads as claimed, because the claim has a status of
    // its own.
    store().save(keys::dailyMerges(1), 0);
    openHub(HubTab::Challenges);
    tapOn("Claimed");
    wait(3);
    EXPECT_EQ(getDiamond(), 3);
}

TEST_F(ChallengesTest, TheCountdownShowsInEveryStage) {
    for (const int stage : {2, 3}) {
        // Set again in each pass, since the clock runs on while the page is open.
        setClock(14, 10);
        globals.WhichStageSelected = stage;
        openHub(HubTab::Challenges);
        EXPECT_THAT(texts(), testing::Contains("New Challenges in : 14:00:00")) << stage;
        closePage();
    }
    EXPECT_TRUE(store().get(keys::challengesDrawn));
}

TEST_F(ChallengesTest, TheCountdownReadsTitleColonTimeInEveryLanguage) {
    for (const TourLanguage& language : kTourLanguages) {
        setClock(14, 10);
        globals.LanguageID = language.column;
        const std::string title = MultiLanguage("New Challenges in");
        // The page puts the colon between title and time itself, so a translation that ends in one
        // would show it twice.
        EXPECT_FALSE(title.ends_with(':') || title.ends_with(' ')) << language.name << ": " << title;
        openHub(HubTab::Challenges);
        EXPECT_TRUE(shows(title + " : 14:00:00")) << language.name;
        closePage();
    }
}

TEST_F(ChallengesTest, AtMidnightTheOpenPageGivesWayToTheNewSet) {
    store().save(keys::dailyVideos(1), 3);
    store().save(keys::dailyMerges(2), 50);
    setClock(14, 23, 59);
    openHub(HubTab::Challenges);
    tapOn("Claim");
    // From 23:59:00 this passes midnight by a second, with the page open throughout.
    wait(61);
    EXPECT_FALSE(shows("Claimed"));
    EXPECT_FALSE(GetChallangeStatus(0));
    // The new day clears the counters of every stage used here, not just those of the selected
    // one.
    EXPECT_EQ(DC_getTotalVideoWatched(1) + DC_getTotalMergeCard(2), 0);
    EXPECT_EQ(getDiamond(), 5) << "the claim before midnight is paid";
    // The date is saved as year, month and day in one number: 2026, 03, 15.
    EXPECT_EQ(store().get(keys::challengesDate), 20260315);
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("New Challenges in : 23:59:")));
}

}  // namespace
}  // namespace fennimore
