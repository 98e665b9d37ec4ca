/*
 * Drags and taps the cars of a parking lot and checks both what is shown and what is saved. Cars
 * are set up as pairs of a block and a kind of car, then found on screen by kind. Comparing with
 * the saved cars and lanes tells a gesture that took effect from one that only moved a picture.
 */
#include "parking/lot/LotRules.h"
#include "parking/lot/LotTest.h"

namespace fennimore {
namespace {

using testing::Contains;
using DragTest = LotTest;

TEST_F(DragTest, MatchingCarsAreRingedWhileOneIsHeld) {
    begin({{1, 2}, {3, 2}, {6, 2}, {12, 3}});
    hold(at(2), kOpenSpace);
    wait(1);
    // Three cars are of kind 2; the held one gets no ring, which leaves two.
    EXPECT_EQ(allShown("Common_ParkingBlock_SelectedHint.png").size(), 2u);
    EXPECT_EQ(at(2, 2), kOpenSpace);

    game().up(kOpenSpace);
    wait(0.3);
    EXPECT_FALSE(shows("Common_ParkingBlock_SelectedHint.png"));
    EXPECT_FALSE(shows("Common_DeleteButton_Glow.png"));
    EXPECT_LT(distance(at(2), kOpenSpace), 2);
}

TEST_F(DragTest, ACarDroppedOutsideOrInterruptedComesBack) {
    begin({{6, 2}});
    drag(at(2), {320, 40});
    wait(0.3);
    EXPECT_TRUE(kLotArea.grown(1).contains(at(2)));

    const Vec2 home = at(2);
    hold(home, kBin);
    game().down({320, 20});  // a new touch, although the first never ended
    wait(0.3);
    EXPECT_LT(distance(at(2), home), 2);
    EXPECT_EQ(saved(), (Cars{{6, 2}}));
}

TEST_F(DragTest, CarsGoToTheTrackUntilItIsFullAndComeBackAtATap) {
    begin({{2, 2}, {12, 3}});
    drag(at(2), kTrack);
    EXPECT_EQ(laneOf(2), 1);
    EXPECT_EQ(carsOf(2)[0]->opacity(), 150);
    EXPECT_TRUE(shows("Common_RunningArrow.png"));

    // A car out on the track is not sold by a drag to the bin: both cars are still saved
    // afterwards.
    drag(at(2), kBin);
    drag(at(3), kTrack);
    wait(0.4);
    EXPECT_TRUE(shows("No More Space In Track"));
    EXPECT_EQ(laneOf(12), 0);
    EXPECT_EQ(saved(), (Cars{{2, 2}, {12, 3}}));

    killAndReturn();
    EXPECT_EQ(getTotalRunningCarInStage(1), 1);
    tap(at(2));
    // The car is already back, so this second tap must not take the running count below 0.
    tap(at(2));
    wait(0.25);
    EXPECT_EQ(laneOf(2), 0);
    EXPECT_EQ(getTotalRunningCarInStage(1), 0);
    EXPECT_EQ(carsOf(2)[0]->opacity(), 255);
    EXPECT_FALSE(shows("Common_RunningArrow.png"));
}

TEST_F(DragTest, ACarThatTheTrackDoesNotKnowIsStillRecalledForGood) {
    prepare({{2, 2}, {12, 3}});
    setCarParkingBlocksCarRunningOnWhichTrack(2, 1, 1);
    setCarParkingBlocksCarRunningOnWhichTrack(12, 2, 1);  // only one lane is open
    toPlayArea();
    tap(at(3));
    EXPECT_EQ(laneOf(12), 0);
    // The car from block 12 was not in the count, so its recall leaves the other car's 1 alone.
    EXPECT_EQ(getTotalRunningCarInStage(1), 1);
}

TEST_F(DragTest, SellingTakesADragAndPaysAHundredth) {
    begin({{10, 4}});
    setStageCarPrice(4, 12'399, 1);
    drag(at(4), {90, 345});
    EXPECT_EQ(saved(), Cars{});
    // 12,399 / 100 = 123.99 is cut to 123 and added to the 500 of a fresh install.
    EXPECT_EQ(coinBalance(1), 500u + 123);

    // A car that has drifted there by itself survives a tap.
    lot().showParkingBlockBox(10, 4);
    carsOf(4)[0]->setPosition({90, 345});
    tap({90, 345});
    EXPECT_EQ(saved(), (Cars{{10, 4}}));
}

TEST_F(DragTest, AClosedLotTakesNoTouch) {
    begin({{6, 2}});
    const Vec2 car = at(2);
    drag(car, kTrack);
    game().sound().takePlayed();
    tapOn("CarParking_GoToTrackButton_Stage1.png");
    EXPECT_FALSE(globals.ISParkingViewOpen);
    EXPECT_THAT(game().sound().looping(), Contains("car run on selling track.mp3"));
    wait(1);
    // With the lot closed, the car's old spot answers no tap, so the car stays on its lane.
    tap(car);
    EXPECT_EQ(laneOf(6), 1);

    tapOn("Common_MapButton_Parking.png");
    EXPECT_TRUE(globals.ISParkingViewOpen);
    EXPECT_FALSE(shows("Common_MapButton_Parking.png"));
}

}  // namespace
}  // namespace fennimore
