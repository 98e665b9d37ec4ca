/*
 * Follows cars on the track: how they are put on and taken off, how they move and pass the bridge,
 * and what they pay at the gate. Most tests write a save, enter a stage and then steer through the
 * shared array of path indices, one entry for each slot, which also decides when a car meets the
 * gate. Several rebuild the screen by switching stage, going back to the title or restarting, and
 * check that places, earnings and counts survive it. Since selected stage and path indices are
 * global, the outgoing and the incoming screen can disturb each other.
 */
#include "engine/effects/MotionStreak.h"
#include "engine/ui/ProgressBar.h"
#include "playarea/PlayAreaTest.h"
#include "playarea/Scenery.h"
#include "rewards/Common_PopupNavigator.h"

namespace fennimore {
namespace {

using testing::Contains;
using LanesTest = PlayAreaTest;

// Besides being tapped, this is where the tests drop a parked car to send it out on the track.
constexpr Vec2 kMapButton{581, 998};
constexpr Vec2 kLeftTab{32, 568};
constexpr Vec2 kRightTab{608, 568};

TEST_F(LanesTest, ACarPaysOnceALapInFiveParts) {
    saveRacing(1, {.level = 10, .score = 7, .speed = 10});
    setControlPointOfCarRunning(1, 500, 1);
    toTrack();
    // Discards the sounds of entering the track, so that the coin sound is counted for this pass
    // alone.
    game().sound().takePlayed();

    std::vector<Coins> credits;
    Coins balance = coinBalance(1);
    bool sawAmount = false;
    for (int frame = 0; frame < 225; ++frame) {
        game().frame();
        sawAmount |= shows("+28");
        if (coinBalance(1) != balance) credits.push_back(coinBalance(1) - balance);
        balance = coinBalance(1);
    }
    // The pass pays 4 x 7 = 28 in five parts: 28 / 5 is 5, and the remainder of 3 goes into the
    // last part, making 8. The sound is played once, not with each part.
    EXPECT_THAT(credits, testing::ElementsAre(5, 5, 5, 5, 8));
    EXPECT_TRUE(sawAmount);
    EXPECT_THAT(game().sound().takePlayed(), Contains("coin add.mp3").Times(1));
}

TEST_F(LanesTest, ACarCrossesTheBridgeAndThenPassesUnderItAndItsStreakChangesSidesOnlyThere) {
    saveRacing(1, {.speed = 10});
    grant(Booster::Speed2X);
    toTrack();
    tap(kSpeedButton);
    game().frame();
    const Node* car = shown("Stage1_TopCar1.png").node;
    const Node* streak = find<MotionStreak>(&area());
    const int bridge = shown("PlayArea1_RoadTrack_UpperSide.png").node->zOrder();
    EXPECT_GT(car->zOrder(), bridge);
    // The streak starts at the bottom and takes the car's z-order only when the car changes sides.
    EXPECT_EQ(streak->zOrder(), 0);

    const auto driveTo = [&](int index) {
        // Within a frame's stride of the point: the saved speed is held to the configured one.
        for (int frame = 0; frame < 600 && std::abs(globals.PointToMoveCar[1] - index) >= 20; ++frame)
            game().frame();
    };
    driveTo(1380);
    EXPECT_LT(car->zOrder(), bridge);
    EXPECT_EQ(streak->zOrder(), car->zOrder());
    // Index 240 lies behind the car, so it drives on past the end of the path and meets the bridge
    // from above in its next lap.
    driveTo(240);
    EXPECT_GT(car->zOrder(), bridge);
    EXPECT_EQ(streak->zOrder(), car->zOrder());
}

TEST_F(LanesTest, AFullTrackOrABadSlotTakesNoCar) {
    saveRacing(1, {});
    store().save(keys::openLanes(1), 2);
    toTrack();
    // Slot 1 is already taken and 0 and 11 are not lanes, so none of these calls may change
    // anything.
    for (const int slot : {0, 1, 11}) area().addCarToTrack(slot, 5, 1);
    EXPECT_EQ(area().blockOnSlot(1), 1);

    area().addCarToTrack(2, 6, 1);
    // Two lanes are open and both are now filled, so the third car is refused although its slot is
    // empty.
    area().addCarToTrack(3, 7, 1);
    game().frame();
    EXPECT_EQ(area().blockOnSlot(3), 0);
    EXPECT_EQ(DC_getTotalCarOnRent(1), 1) << "the car put on; not the one put back, nor those refused";
    EXPECT_TRUE(shows("2/2"));
    EXPECT_EQ(allShown("Common_CarArrow_Fill.png").size(), 2u);
}

TEST_F(LanesTest, RemovingACarTakesOffWhatItAdded) {
    saveRacing(1, {.level = 1, .score = 10});
    saveRacing(2, {.level = 2, .score = 40});
    toTrack();
    EXPECT_TRUE(shows("50/sec"));

    setStageCarRunningScorePerSecond(2, 44, 1);  // as buying a track does
    // The car must take off the 40 it added, not the 44 saved since: 50 - 40 leaves 10, where 50 -
    // 44 would leave 6. The second call finds the slot empty and must subtract nothing.
    area().removeCarToTrack(2, 2);
    area().removeCarToTrack(2, 2);
    EXPECT_EQ(globals.TotalEarningPerSecond, 10u);
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), 10);
    EXPECT_EQ(getTotalRunningCarInStage(1), 1);
    EXPECT_FALSE(shows("Stage1_TopCar2.png"));
}

TEST_F(LanesTest, TheThirdStageSlowsItsCarsAndLevel13RenewsItsSpeed) {
    saveRacing(1, {.speed = 5}, 3);
    saveRacing(2, {.level = 13, .speed = 3}, 3);
    toTrack(3);
    globals.PointToMoveCar = {};
    // The third stage takes 2 off each stride, so a saved 5 moves the car by 3.
    EXPECT_EQ(stride(1), 3);
    // The saved 3 is replaced by the speed configured for level 13 before the 2 are taken off.
    EXPECT_EQ(stride(2), carConfig(3, 13).speed - 2);
}

TEST_F(LanesTest, TheOutgoingScreenLeavesTheNextStageAlone) {
    saveRacing(1, {.score = 1000});
    toTrack();
    area().removeCarToTrack(1, 1);
    wait(1.4);
    area().addCarToTrack(1, 1, 1);
    game().frame();  // it starts in the gate, so its instalments are now pending
    const Coins before = coinBalance(1);

    // From here the globals belong to stage 2 while the old screen still runs. Its pending coins
    // must go to stage 1, and it must not move the 77 that the next screen would own.
    globals.WhichStageSelected = 2;
    globals.PointToMoveCar[1] = 77;
    wait(0.3);
    EXPECT_EQ(coinBalance(1), before + 4000);
    // The untouched balance of stage 2; a payment to the wrong stage would raise it.
    EXPECT_EQ(coinBalance(2), 500u);
    EXPECT_EQ(globals.PointToMoveCar[1], 77);
}

/// Where the lot's first car stands that is not out on the track.
Vec2 parkedCar() {
    for (const Shown& car : allShown("CarSprite")) {
        // Cars out on the track keep a sprite in the lot that is not fully opaque, so calling this
        // after each drag yields the next parked car.
        if (car.node->ancestor<CarLot>() && car.node->opacity() == 255) return car.node->position();
    }
    ADD_FAILURE() << "no car is parked";
    return {};
}

TEST_F(LanesTest, CarsThatComeBackOnTheTrackAreNoNewRentals) {
    // Just short of the challenge's 200: three real rentals make 198, but counting the three cars
    // again after even one rebuild would reach 201 and offer the reward.
    constexpr int kCounted = 195;
    store().save(keys::challengeType(0), 11);
    store().save(keys::dailyRentals(1), kCounted);
    store().save(keys::unlockedStages, kStageCount);
    openLanes(3);
    for (int block = 1; block <= 3; ++block) setCarNumberAtParkingBlock(block, 1, 1);
    toPlayArea();
    for (int car = 0; car < 3; ++car) game().drag(parkedCar(), kMapButton);
    ASSERT_EQ(getTotalRunningCarInStage(1), 3);

    // Two round trips, each building the screen of stage 1 anew with its three cars.
    for (const Vec2 tab : {kRightTab, kLeftTab, kRightTab, kLeftTab}) {
        tap(tab);
        wait(1.5);
    }
    game().back();
    wait(5.5);
    tapOn("Ms_Play.png");
    wait(2.5);
    restart();
    toTitle();
    globals.isRewardAvailable = false;
    toPlayArea();
    EXPECT_TRUE(shows("3/3"));

    tap({67, 960});
    wait(0.6);
    tap(Common_PopupNavigator::hintPointOf(HubTab::Challenges));
    wait(0.6);
    EXPECT_FALSE(shows("Claim"));
    std::vector<float> bars;
    for (const Shown& bar : allShown("DC_Progress.png"))
        bars.push_back(dynamic_cast<ProgressBar&>(*bar.node).percentage());
    // Whole-number division: 198 x 100 / 200 gives 99 percent.
    EXPECT_THAT(bars, Contains((kCounted + 3) * 100 / 200));
    EXPECT_EQ(DC_getTotalCarOnRent(1), kCounted + 3);
}

// Two cars of one speed, sent out a second apart, stay apart: a stage switch there and back, or the back
// key and Play, puts each back where it was, so that the first stride of the new screen starts there.
TEST_F(LanesTest, LeavingThePlayAreaKeepsEachCarWhereItWas) {
    constexpr int kSpeed = 9;
    store().save(keys::unlockedStages, 2);
    openLanes(2);
    for (const int block : {1, 2}) setCarNumberAtParkingBlock(block, 10 + block, 1);
    for (const int level : {11, 12}) setSpeedOfRunningCarInStage(level, kSpeed, 1);
    toPlayArea();
    for (int car = 0; car < 2; ++car) {
        game().drag(parkedCar(), kMapButton);
        wait(1);
    }
    // Neither way of leaving waits after its last tap, so that the caller can step frame by frame
    // and catch the first stride of the new screen.
    const auto switchStagesThereAndBack = [this] {
        tap(kRightTab);
        wait(1.5);
        tap(kLeftTab);
    };
    const auto backToTheTitleAndPlay = [this] {
        game().back();
        wait(5.5);
        tapOn("Ms_Play.png");
    };
    const std::vector<std::function<void()>> leavings = {switchStagesThereAndBack, backToTheTitleAndPlay};
    const Course course(1);
    for (const auto& leaveAndComeBack : leavings) {
        const std::array<int, 2> left = {globals.PointToMoveCar[1], globals.PointToMoveCar[2]};
        // With both cars at one point the test could not tell a kept distance from a lost one.
        ASSERT_NE(left[0], left[1]);
        leaveAndComeBack();
        // Nothing moves them until the stage's next screen has put them back.
        for (int frame = 0; frame < 300 && globals.PointToMoveCar[1] == left[0]; ++frame) game().frame();
        // Exactly one stride from the old place: a car sent back to the start, or moved on while
        // away, would end elsewhere.
        EXPECT_EQ(globals.PointToMoveCar[1], course.path.advance(left[0], kSpeed));
        EXPECT_EQ(globals.PointToMoveCar[2], course.path.advance(left[1], kSpeed));
        wait(2);
        // The sum of blocks 1 and 2, whichever slot each car was given.
        EXPECT_EQ(area().blockOnSlot(1) + area().blockOnSlot(2), 3) << "both are on the track";
    }
}

TEST_F(LanesTest, ATrackBoughtRaisesWhatTheRunningCarsEarnAtOnce) {
    inventUpTo(2);
    saveRacing(1, {.level = 1, .score = 100});
    saveRacing(2, {.level = 2, .score = 200});
    setDEfGrocery(50);
    toPlayArea();
    EXPECT_TRUE(shows("300/sec"));

    tapOn("CommonScore_Panel_CarPlus.png");
    wait(0.6);
    tapOn("Track");
    wait(0.4);
    tapAndWait({530, 726});
    closePage();
    // Buying the track raises each car by a tenth: 100 becomes 110 and 200 becomes 220, together
    // 330.
    EXPECT_TRUE(shows("330/sec"));
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), 330);

    // Away from the gate until both are armed, then the first car into it.
    area().parkingView().closeCarParkingView();
    globals.PointToMoveCar[1] = globals.PointToMoveCar[2] = 1000;
    wait(1.4);
    // Only the first car is moved into the gate. The other stays near 1000, so the balance grows
    // by 4 x 110 = 440 and nothing else.
    globals.PointToMoveCar[1] = 0;
    const Coins before = coinBalance(1);
    game().frame();
    EXPECT_TRUE(shows("+440"));
    wait(0.5);
    EXPECT_EQ(coinBalance(1) - before, 440u);
}

// In the moment between a stage button's tap and the fade the lot's shop still sells, while the play area's
// steps have stopped: the saved total, from which a kill or the time away pays, must not keep the old figure.
TEST_F(LanesTest, ATrackBoughtAsTheStageChangesIsInTheSavedEarnings) {
    constexpr Coins kScore = 6'200'000;
    inventUpTo(30);
    saveRacing(1, {.level = 30, .score = kScore});
    store().save(keys::unlockedStages, 2);
    setDEfGrocery(50);
    toPlayArea();
    ASSERT_EQ(getStageCarTotalEarningPerSecond(1), kScore);

    // No wait follows, so the taps below fall into the gap before the stage changes.
    tap(kRightTab);
    tapOn("CommonScore_Panel_CarPlus.png");
    tapOn("Track");
    tap({530, 726});
    // These checks make sure that the purchase really happened within the gap; otherwise the
    // figures below would prove nothing.
    ASSERT_EQ(globals.WhichStageSelected, 1) << "the stage has changed before the buy";
    ASSERT_EQ(getGrocery(), 0) << "the track was not bought";
    // 6,200,000 and a tenth of it.
    constexpr Coins kBoosted = 6'820'000;
    EXPECT_EQ(getStageCarRunningScorePerSecond(30, 1), kBoosted);
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), kBoosted);
    wait(0.5);
    ASSERT_EQ(globals.WhichStageSelected, 2);

    // A restart shows that the raised total is in the store and was not merely held in memory.
    restart();
    toTitle();
    EXPECT_EQ(getStageCarTotalEarningPerSecond(1), kBoosted);
}

TEST_F(LanesTest, TheMoneyTruckChangesSidesOfTheBridgeOnlyWhereItsStridesMeetASwitch) {
    // Just above the bridge by the truck's slot number, or one step beneath it.
    constexpr int kOver = kBridgeZ + kMoneyTruckSlot;
    constexpr int kUnder = kBridgeZ - 1;
    const struct {
        int stage;
        std::vector<std::pair<int, int>> changes;  ///< the path index it was placed on, its new z-order
    } cases[] = {{1, {{615, kUnder}, {2145, kOver}}}, {2, {{1545, kUnder}}}, {3, {}}};
    for (const auto& [stage, changes] : cases) {
        grant(Booster::MoneyTruck, 1, stage);
        toTrack(stage);
        tap(kTruckButton);
        game().frame();
        const Node* truck = shown("PlayArea_RacingMoneyTrack.png").node;
        EXPECT_EQ(truck->zOrder(), kOver) << "stage " << stage;

        // One lap, from index 0 back to it.
        std::vector<std::pair<int, int>> seen;
        for (int frame = 0; frame < 300; ++frame) {
            // Both are read before the frame, because the frame places the truck on the current
            // index and then moves the index on.
            const int z = truck->zOrder();
            const int placedAt = globals.PointToMoveCar[kMoneyTruckSlot];
            game().frame();
            if (truck->zOrder() != z) seen.emplace_back(placedAt, truck->zOrder());
            // The index is back at 0 and the lap is complete; the frame limit only guards against
            // a truck that never gets there.
            if (globals.PointToMoveCar[kMoneyTruckSlot] == 0) break;
        }
        EXPECT_EQ(seen, changes) << "stage " << stage;
    }
}

}  // namespace
}  // namespace fennimore
