// What the lot does while nobody touches it.
#include "parking/lot/LotRules.h"
#include "parking/lot/LotTest.h"
#include "parking/lot/Road.h"

namespace fennimore {
namespace {

using LotLifeTest = LotTest;

TEST_F(LotLifeTest, TheRoadNeverRunsOut) {
    begin({});
    for (int frame = 0; frame < 1200; ++frame) {
        // scroll() is called directly, so 1200 steps pass without playing whole frames.
        find<Road>()->scroll();
        // Starts as an empty rectangle inside the window, so that the first union adds nothing
        // outside the tiles.
        Rect covered = Rect::at(kWindowCentre, {});
        for (const auto& tile : find<Road>()->children())
            covered = covered.united(tile->toScreen()(tile->bounds()));
        ASSERT_TRUE(covered.contains(kWindowRect)) << frame;
    }
}

TEST_F(LotLifeTest, CarsWanderSidewaysWithinTheLot) {
    begin({{6, 2}});
    const Vec2 start = at(2);
    wait(30);
    // A positive difference means a move to the left, which is where a car with no steps to the
    // right left drifts.
    EXPECT_GE(start.x - at(2).x, 79);
    EXPECT_EQ(at(2).y, start.y);
    EXPECT_TRUE(kLotArea.contains(at(2)));
}

// The rule of the edges alone decides a wander: the car at the left edge turns right as the other drifts
// left, and they pass over one another.
TEST_F(LotLifeTest, WanderingCarsPassOverOneAnother) {
    begin({{1, 2}, {3, 3}});
    const auto overlap = [] {
        return carsOf(2).at(0)->boundingBox().intersects(carsOf(3).at(0)->boundingBox());
    };
    ASSERT_FALSE(overlap());
    bool passed = false;
    // Looks once a second and stops at the first overlap, with two minutes as the limit.
    for (int second = 0; second < 120 && !passed; ++second) {
        wait(1);
        passed = overlap();
    }
    EXPECT_TRUE(passed);
}

TEST_F(LotLifeTest, RemindersComeInTheirTime) {
    prepare({{2, 2}});
    grant(Booster::Oil);
    grant(Booster::Magnet);
    toPlayArea();
    const auto marks = [] { return allShown("ReminderMark").size(); };
    // The checks fall at 24.5, 25.5, 30.5 and 40.5 s, on either side of the first mark and after
    // the later ones.
    wait(24.5);
    EXPECT_EQ(marks(), 0u);
    wait(1);
    EXPECT_EQ(marks(), 1u);
    EXPECT_FALSE(shows("IndicationHand.png"));
    wait(5);
    EXPECT_EQ(marks(), 2u);
    EXPECT_TRUE(shows("IndicationHand.png"));

    // With its one car on the track the lot has nothing for the hand to point at, while the marks
    // go on.
    drag(at(2), kTrack);
    wait(10);
    EXPECT_EQ(marks(), 3u);
    EXPECT_FALSE(shows("IndicationHand.png"));
}

TEST_F(LotLifeTest, ACaughtRobotCarOpensTheGiftShopAndWaitsToBeSentAgain) {
    begin({});
    wait(63);
    tapOn("RobotCar");
    shown("GiftShopPopup").node->removeFromParent();
    EXPECT_TRUE(store().get(keys::robotHintDone));
    wait(0.1);
    EXPECT_FALSE(shows("RobotCar"));
    wait(60);
    EXPECT_FALSE(shows("RobotCar"));

    // Catching the car does not plan another one, so the full wait starts with this call.
    lot().scheduleRobotCar();
    wait(64);
    EXPECT_TRUE(shows("RobotCar"));
}

TEST_F(LotLifeTest, ASecondMessageIsDropped) {
    begin({});
    lot().createLabelNoSpace("No More Space In Track", kWindowCentre, 1);
    lot().createLabelNoSpace("No More Space In Parking", kWindowCentre, 1);
    wait(1);
    EXPECT_TRUE(shows("No More Space In Track"));
    // At 1.4 s the first message is gone and no second has followed, so the later one was not
    // queued either.
    wait(0.4);
    EXPECT_FALSE(shows("RedMessage"));
}

}  // namespace
}  // namespace fennimore
