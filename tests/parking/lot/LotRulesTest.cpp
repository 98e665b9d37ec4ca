/*
 * Checks the arithmetic of the lot by calling its rules directly, without a running game.
 */
#include "parking/lot/LotRules.h"

#include <gtest/gtest.h>

namespace fennimore {
namespace {

TEST(LotRules, CarsWanderBetweenTheEdges) {
    // The second number sets the direction: above 5 the car goes right, otherwise left, and it
    // falls by one a step. Near an edge the car turns and the number restarts at 10 or 5. Steps
    // stop at the edge: 105 - 100 becomes 85.
    const struct {
        Drift from;
        Drift to;
    } cases[] = {
        {{85, 0}, {185, 10}}, {{104.5f, 0}, {204.5f, 10}}, {{105, 0}, {85, -1}}, {{300, 5}, {200, 4}},
        {{300, 6}, {400, 5}}, {{500, 8}, {560, 7}},        {{545, 9}, {445, 5}},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(wander(from, 100), to) << from.x;
}

TEST(LotRules, TheEdgesAreOutside) {
    for (const Vec2 edge : {Vec2{85, 500}, {560, 500}, {300, 336}, {300, 825}})
        EXPECT_FALSE(isInsideLot(edge));
    EXPECT_TRUE(isInsideLot({86, 824}));
}

TEST(LotRules, ACrowdedLotHasFiveCarsARow) {
    EXPECT_EQ(firstHome(5, 12), Vec2(205, 565));
    // The thirteenth car switches to the crowded layout, where blocks 5, 10 and 15 end their rows.
    EXPECT_EQ(firstHome(5, 13), Vec2(550, 810));
    EXPECT_EQ(firstHome(15, 15), Vec2(550, 410));
}

TEST(LotRules, AmountsDropTheirFractions) {
    EXPECT_EQ(progressForMerge(8, 3), 10);
    EXPECT_EQ(progressForMerge(8, 0), 0);
    // A hundredth of 199 is 1.99, which pays 1.
    EXPECT_EQ(salePrice(199), 1u);
    EXPECT_EQ(salePrice(5e15), 50'000'000'000'000u);
    EXPECT_EQ(oilPayout(4), 0u);
}

TEST(LotRules, TheBoxCountsDownToNothingAsItFills) {
    for (int seconds = 1; seconds <= 10; ++seconds) {
        BoxGauge gauge = BoxGauge::empty(seconds);
        int frames = 0;
        for (; !gauge.isFull(); ++frames) gauge.fill(seconds);
        // One frame of tolerance allows for rounding in the summed fractions.
        EXPECT_NEAR(frames, seconds * 60, 1) << seconds;
        EXPECT_EQ(gauge.secondsLeft, 0) << seconds;
    }
}

}  // namespace
}  // namespace fennimore
