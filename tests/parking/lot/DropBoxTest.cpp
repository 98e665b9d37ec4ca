/*
 * Plays the lot while its box fills, and checks when a car is delivered, which block it takes and
 * what a restart keeps. beginWithCarInFlight() stops between the release of a car and its landing,
 * a state that two tests then examine. Other tests seed the save first and open the play area
 * afterwards.
 */
#include "engine/text/Label.h"
#include "parking/lot/LotTest.h"

namespace fennimore {
namespace {

class DropBoxTest : public LotTest {
protected:
    /// Every block but the last is taken, and the box has just let its car go.
    void beginWithCarInFlight() {
        Cars cars;
        // The levels 2 to 12 all differ, so no two cars can merge and at(9) finds one car.
        for (int block = 1; block < kParkingBlockCount; ++block) cars[block] = block + 1;
        prepare(cars, 12);
        // prepare() slows the box to 100'000, so this has to follow it.
        setSpeedOfBoxProgress(2, 1);
        toPlayArea();
        // The booster is counted when the box lets go, before carCount() includes the car.
        for (int frame = 0; frame < 120 && getTotalBoxPowerBoosterUsed(1) == 0; ++frame) game().frame();
        ASSERT_EQ(lot().carCount(), 11);
    }
};

TEST_F(DropBoxTest, ItDeliversEveryTenSecondsEvenWhileTheLotIsClosed) {
    toPlayArea();
    EXPECT_TRUE(shows("9"));
    lot().closeCarParkingView();
    wait(8.8);
    EXPECT_EQ(lot().carCount(), 1);
    wait(10.7);
    EXPECT_EQ(lot().carCount(), 3);
    EXPECT_EQ(DC_getTotalBoxBooster(1), 2);
}

TEST_F(DropBoxTest, ItsCarHoldsItsBlockAndAFullLotMakesItWait) {
    beginWithCarInFlight();
    EXPECT_EQ(lot().getCarParkingEmptyBlock(), 0);
    EXPECT_FALSE(lot().isBlockFree(12));
    const size_t nodesInFlight = lot().children().size();
    wait(5);
    EXPECT_EQ(lot().children().size(), nodesInFlight - 1);
    EXPECT_EQ(getTotalBoxPowerBoosterUsed(1), 1);
    EXPECT_TRUE(shows("Full"));

    drag(at(9), kBin);
    wait(0.4);
    EXPECT_EQ(getTotalBoxPowerBoosterUsed(1), 2);
    EXPECT_EQ(lot().carCount(), 12);
}

TEST_F(DropBoxTest, AfterFullItsCountStaysBlackUntilItsFirstStep) {
    Cars cars;
    for (int block = 1; block <= kParkingBlockCount; ++block) cars[block] = block + 1;
    prepare(cars, kParkingBlockCount + 1);
    setSpeedOfBoxProgress(2, 1);
    toPlayArea();
    wait(2.1);
    // Keep the node, because the text that finds it changes with the first step.
    const auto* count = dynamic_cast<const Label*>(shown("Full").node);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->textColor(), kBlack);

    drag(at(2), kBin);
    wait(0.1);
    EXPECT_EQ(count->text(), "2");
    EXPECT_EQ(count->textColor(), kBlack);
    wait(1);
    EXPECT_EQ(count->text(), "1");
    EXPECT_EQ(count->textColor(), kWhite);
}

TEST_F(DropBoxTest, AKillInMidAirLosesNoCar) {
    beginWithCarInFlight();
    killAndReturn();
    EXPECT_EQ(lot().carLevelAt(12), 1);
}

TEST_F(DropBoxTest, ANewCarInheritsNothingAndReplacesNobody) {
    prepare({{2, 2}});
    // Leaves a lane on the empty block 6, which the new car there must not take over.
    setCarParkingBlocksCarRunningOnWhichTrack(6, 1, 1);
    toPlayArea();
    lot().showParkingBlockBox(6, 5);
    EXPECT_EQ(laneOf(6), 0);
    EXPECT_EQ(carsOf(5).at(0)->opacity(), 255);

    // Block 2 is taken, so the level-7 car has to land elsewhere.
    lot().showParkingBlockBox(2, 7);
    EXPECT_EQ(lot().carLevelAt(2), 2);
    EXPECT_EQ(carsOf(7).size(), 1u);
}

TEST_F(DropBoxTest, ABoughtBoxCarMakesTheNextOneDearer) {
    begin({});
    setStageCarPrice(1, 105, 1);
    lot().addCarInParkingBlock();
    EXPECT_EQ(saved().size(), 1u);
    EXPECT_EQ(coinBalance(1), 395u);
    EXPECT_EQ(getStageCarPrice(1, 1), 136);
}

}  // namespace
}  // namespace fennimore
