/*
 * Follows the hints that lead a player through the lot, and those that introduce a booster. A
 * lesson is a saved step, so a lot that is built anew takes it up again. A booster's hint leaves
 * the step at lesson::kFinished and ends when the booster is used or the player walks out. Most
 * checks go through expectLesson(), which compares the step together with the text on screen.
 */
#include "parking/lot/LotTest.h"

namespace fennimore {
namespace {

class LotLessonsTest : public LotTest {
protected:
    // Waits before looking, since a hint needs a moment to appear. The text is added to both
    // failures because several lessons run through one test.
    void expectLesson(int step, std::string_view text) {
        wait(0.6);
        EXPECT_EQ(getWalkThroughHintStep(), step) << text;
        EXPECT_TRUE(shows(text)) << text;
    }
};

TEST_F(LotLessonsTest, TheTutorialLeadsFromTheBoxToTheShop) {
    toTitle();
    // This test does without prepare(), so it keeps the level bar empty itself.
    store().save(keys::playerLevel(1), 99);
    goToLesson(lesson::kNotStarted);
    globals.IsWalkThroughHint = true;
    toPlayArea();
    expectLesson(lesson::kWaitForBox, "Wait Untill The Box Is Full!!");
    wait(3);
    EXPECT_EQ(saved().size(), 1u);

    // Until this tap the lot holds one car; after it the box delivers the second that the merge
    // lesson needs.
    tapOn("Next");
    expectLesson(lesson::kMerge, "Merge The Car & Invent A New One");
    EXPECT_EQ(saved(), (Cars{{1, 1}, {2, 1}}));
    EXPECT_EQ(DC_getTotalBoxBooster(1), 1);
    // The bin must refuse the car during this lesson, or merge(1) would find no second car and
    // at() would throw.
    drag(at(1, 1), kBin);
    wait(0.4);
    merge(1);
    wait(1);
    shown("UnlockPopup").node->removeFromParent();
    expectLesson(lesson::kSendToTrack, "Drag The Car On The Track For Rent");

    drag(at(2), kTrack);
    expectLesson(lesson::kGoToTrack, "Let's Go To The Track");
    // The same spot leads to the track and back, and the step stays kGoToTrack while the text
    // changes.
    tap(kTrack);
    wait(1);
    expectLesson(lesson::kGoToTrack, "Now Let's Head To Parking");
    tap(kTrack);
    expectLesson(lesson::kRecall, "Tap To Get Back Your Car From The Track");
    tap(at(2));
    expectLesson(lesson::kSell, "Sell The Car And Earn Coins");

    // While selling is taught, the track must send the car back.
    drag(at(2), kTrack);
    wait(0.4);
    EXPECT_EQ(getTotalRunningCarInStage(1), 0);
    drag(at(2), kBin);
    expectLesson(lesson::kShop, "Come On! Let's Buy Something");
    tapOn("CommonScore_Panel_CarPlus.png");
    EXPECT_TRUE(shows("ShopPopup"));
}

TEST_F(LotLessonsTest, ARebuiltLotTakesUpTheSavedLesson) {
    prepare({{1, 1}, {2, 1}});
    // A parked car and one on lane 1, both of level 1, give the merge and the recall something to
    // work on.
    setCarParkingBlocksCarRunningOnWhichTrack(2, 1, 1);
    const std::pair<int, std::string_view> lessons[] = {
        {lesson::kWaitForBox, "Wait Untill The Box Is Full!!"},
        {lesson::kMerge, "Merge The Car & Invent A New One"},
        {lesson::kSendToTrack, "Drag The Car On The Track For Rent"},
        {lesson::kGoToTrack, "Let's Go To The Track"},
        {lesson::kRecall, "Tap To Get Back Your Car From The Track"},
        {lesson::kSell, "Sell The Car & Earn Coins"},
        {lesson::kShop, "Come On! Let's Buy Something"},
    };
    for (const auto& [step, text] : lessons) {
        goToLesson(step);
        toPlayArea();
        expectLesson(step, text);
        EXPECT_EQ(lot().shopButton().opacity(), step == lesson::kShop ? 255 : kDimmed) << text;
    }

    // This step is not resumed as saved: the lot moves on to kCloseShop.
    goToLesson(lesson::kTapCharacter);
    toPlayArea();
    expectLesson(lesson::kCloseShop, "Here, You Get Your Boosters & Rewards");
    EXPECT_FALSE(globals.IsWalkThroughHint);
}

TEST_F(LotLessonsTest, ABoostersHintLastsUntilItIsUsedAndIsNoLesson) {
    begin({{2, 2}, {12, 2}});
    store().save(keys::oilHintDone, false);
    grant(Booster::Oil);
    expectLesson(lesson::kFinished, "Drag The Oil Can On The Car For More Coins.");
    EXPECT_EQ(lot().shopButton().opacity(), kDimmed);
    // A merge is no use of the oil can, so the hint has to stay.
    merge(2);
    expectLesson(lesson::kFinished, "Drag The Oil Can On The Car For More Coins.");

    drag(kOilButton, at(3));
    EXPECT_FALSE(globals.IsWalkThroughHint);
    EXPECT_FALSE(shows("Drag The Oil Can On The Car For More Coins."));
    EXPECT_EQ(lot().shopButton().opacity(), 255);
}

TEST_F(LotLessonsTest, AHintThatWasWalkedOutOnDoesNotHoldUpTheNextVisit) {
    begin({});
    store().save(keys::magnetHintDone, false);
    grant(Booster::Magnet);
    expectLesson(lesson::kFinished, "Use Magnet Booster & Auto Merge The Cars.");

    // Opens the lot again with the magnet unused; the flag and the dimmed buttons must not outlive
    // the old lot.
    toPlayArea();
    EXPECT_FALSE(globals.IsWalkThroughHint);
    EXPECT_EQ(getWalkThroughHintStep(), lesson::kFinished);
    EXPECT_EQ(lot().goToTrackButton().opacity(), 255);
}

}  // namespace
}  // namespace fennimore
