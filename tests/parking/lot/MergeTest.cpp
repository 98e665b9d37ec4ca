#include "parking/lot/LotTest.h"

namespace fennimore {
namespace {

using MergeTest = LotTest;

TEST_F(MergeTest, TwoCarsBecomeOneOfTheNextLevel) {
    prepare({{2, 7}, {12, 7}});
    store().save(keys::playerLevel(1), 3);
    toPlayArea();
    merge(7);
    wait(0.3);
    EXPECT_EQ(saved(), (Cars{{2, 7}, {12, 7}}));
    wait(0.15);
    EXPECT_EQ(saved(), (Cars{{2, 8}}));
    EXPECT_TRUE(shows("Stage1_TopCar8.png"));
    EXPECT_EQ(lot().carCount(), 1);

    wait(1);
    EXPECT_EQ(getLevelProgress(1), 10);
    EXPECT_EQ(getTotalTimesParticularCarMergedInStage(7, 1), 1);
    EXPECT_EQ(DC_getTotalMergeCard(1), 1);
    EXPECT_FALSE(shows("UnlockPopup"));
}

TEST_F(MergeTest, UnequalCarsAndTopCarsArePutDown) {
    begin({{1, 50}, {4, 50}, {9, 2}, {12, 3}}, 50);
    const Cars before = saved();
    merge(50);
    drag(at(2), at(3));
    grant(Booster::Magnet);
    wait(0.1);
    tap(kMagnetButton);
    wait(8);
    EXPECT_EQ(getTotalMagnetBoosterUsed(1), 1);
    EXPECT_EQ(saved(), before);
}

TEST_F(MergeTest, ANewLevelIsAnnouncedBeforeItsCarAppears) {
    begin({{2, 3}, {12, 3}}, 3);
    merge(3);
    wait(1.2);
    EXPECT_FALSE(shows("UnlockPopup"));
    wait(0.2);
    EXPECT_TRUE(shows("UnlockPopup"));
    wait(3.3);
    EXPECT_EQ(saved(), (Cars{{2, 3}, {12, 3}}));
    wait(0.2);
    EXPECT_EQ(saved(), (Cars{{2, 4}}));
}

TEST_F(MergeTest, AKillAtAnyMomentLeavesBothCarsOrAnInventedOne) {
    begin({{2, 3}, {12, 3}}, 3);
    for (const auto& [seconds, invented] : {std::pair{0.2, 3}, {1.0, 3}, {3.0, 4}}) {
        merge(3);
        wait(seconds);
        killAndReturn();
        EXPECT_EQ(saved(), (Cars{{2, 3}, {12, 3}})) << seconds;
        EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), invented) << seconds;
    }
    merge(3);
    wait(0.5);
    killAndReturn();
    EXPECT_EQ(saved(), (Cars{{2, 4}}));
}

TEST_F(MergeTest, AnAnnouncedCarIsThePlayersHoweverTheScreenIsLeft) {
    prepare({{1, 3}, {4, 3}}, 3);
    store().save(keys::playerLevel(1), 2);
    toPlayArea();

    merge(3);
    wait(2);
    game().background();
    killAndReturn();
    EXPECT_EQ(saved(), (Cars{{1, 4}}));
    EXPECT_EQ(getLevelProgress(1), 10);

    lot().showParkingBlockBox(4, 4);
    merge(4);
    wait(3.9);
    tapOn("Got it");
    wait(0.6);
    ASSERT_EQ(lot().carLevelAt(1), 4);
    game().back();
    EXPECT_TRUE(shows("MainScreen"));
    EXPECT_EQ(saved(), (Cars{{1, 5}}));
    EXPECT_EQ(getLevelProgress(1), 20);
}

TEST_F(MergeTest, LeavingEndsAMergeUnlessItsLevelIsYetToBeInvented) {
    begin({{1, 3}, {4, 3}, {10, 2}, {12, 2}}, 3);
    for (const int level : {3, 2}) {
        wait(1);
        merge(level);
        game().back();
        ASSERT_TRUE(shows("MainScreen"));
        toPlayArea();
    }
    EXPECT_EQ(saved(), (Cars{{1, 3}, {4, 3}, {10, 3}}));
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), 3);
}

TEST_F(MergeTest, MergingCarsAreOutOfEverybodysReach) {
    prepare({{2, 3}, {4, 3}, {12, 3}}, 3);
    grant(Booster::Magnet);
    grant(Booster::Oil);
    Countdown::ofBooster(Booster::Magnet, 1).start();
    toPlayArea();
    merge(3);
    wait(1.4);
    shown("UnlockPopup").node->removeFromParent();

    const Vec2 pair = at(3);
    drag(pair, kBin);
    drag(pair, kTrack);
    drag(kOilButton, pair);
    drag(at(3, 2), pair + Vec2{70, 0});
    wait(5);
    EXPECT_EQ(saved(), (Cars{{2, 4}, {12, 3}}));
    EXPECT_EQ(getTotalCarMergedInStage(1), 1);
    EXPECT_EQ(getTotalRunningCarInStage(1), 0);
    EXPECT_EQ(getTotalBoosterValue(Booster::Oil, 1), 1);
}

TEST_F(MergeTest, NoLevelIsInventedBehindTheShop) {
    prepare({{1, 2}, {2, 2}, {3, 5}, {4, 5}}, 5);
    grant(Booster::Magnet);
    Countdown::ofBooster(Booster::Magnet, 1).start();
    toPlayArea();
    tapOn("CommonScore_Panel_CarPlus.png");
    wait(12);
    EXPECT_EQ(saved(), (Cars{{2, 3}, {3, 5}, {4, 5}}));

    shown("ShopPopup").node->removeFromParent();
    wait(10);
    EXPECT_EQ(saved(), (Cars{{2, 3}, {4, 6}}));
}

TEST_F(MergeTest, AnOutgoingLotKeepsToItsOwnStage) {
    begin({{2, 3}, {12, 3}}, 3);
    merge(3);
    globals.WhichStageSelected = 2;
    wait(6);
    EXPECT_EQ(saved(1), (Cars{{2, 4}}));
    EXPECT_EQ(saved(2), (Cars{{1, 1}}));
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(2), 1);
}

}  // namespace
}  // namespace fennimore
