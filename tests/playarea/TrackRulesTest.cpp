/*
 * Checks the track's rules as plain calculations: the path built from each circuit, the heading a
 * car takes along it, and the sums paid at the gate and by the truck. Path points feed both the
 * coin gate check and the steering, so the three rest on the same indexing. A Steering object
 * remembers the headings it has given, so its cases ask for points in the order a car would reach
 * them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "playarea/Payouts.h"
#include "playarea/traffic/Steering.h"
#include "playarea/traffic/TrackPath.h"

namespace fennimore {
namespace {

TEST(TrackPath, KeepsTheLengthsThatSavedPositionsCountOn) {
    const struct {
        int stage, size;
        Vec2 first, last;
    } cases[] = {{1, 2250, {475, 678}, {480, 688}},
                 {2, 1908, {138, 614}, {137, 626}},
                 {3, 1144, {108, 628}, {110, 626}}};
    for (const auto& [stage, size, first, last] : cases) {
        const TrackPath path(circuitOf(stage).vertices);
        EXPECT_EQ(path.size(), size);
        EXPECT_EQ(path.at(0), first);
        // Reading outside the path clamps to its ends instead of wrapping: -5 gives the first
        // point and size + 5 the last.
        EXPECT_EQ(path.at(-5), first);
        EXPECT_EQ(path.at(size + 5), last);
        // Only advance wraps, and it drops the overshoot. With 2250 points, 2242 + 7 stays at
        // 2249, while 2249 + 7 restarts at 0 and not at 6.
        EXPECT_EQ(path.advance(size - 8, 7), size - 1);
        EXPECT_EQ(path.advance(size - 1, 7), 0);
    }
}

TEST(TrackPath, RoundsThePointsBetweenVertices) {
    EXPECT_EQ(TrackPath(circuitOf(1).vertices).at(10), Vec2(472, 668));
}

TEST(TrackPath, NoSpeedJumpsTheCoinGate) {
    for (const Circuit& circuit : kCircuits) {
        const TrackPath path(circuit.vertices);
        // A lap restarts at index 0 whatever the speed, so one pass from 0 stands for every lap at
        // that speed.
        for (int speed = 1; speed <= 120; ++speed) {
            bool paid = false;
            for (int index = 0; index < path.size(); index += speed)
                paid |= isAtCoinGate(path.at(index), circuit.coinGate);
            EXPECT_TRUE(paid) << speed;
        }
    }
}

TEST(Steering, FacesTheWayTheTrackGoes) {
    for (const Circuit& circuit : kCircuits) {
        const TrackPath path(circuit.vertices);
        Steering steering;
        // The margin of 5 keeps index - 5 and index + 5 inside the path, where clamping would
        // shorten the direction.
        for (int index = 5; index < path.size() - 5; index += 3) {
            const Vec2 nose =
                Transform::of({}, steering.headingAt(circuit, path.at(index)), {1, 1})(Vec2{0, -1});
            const Vec2 way = path.at(index + 5) - path.at(index - 5);
            // A positive dot product means that the nose is less than 90 degrees off the direction
            // of travel.
            EXPECT_GT(nose.x * way.x + nose.y * way.y, 0) << "length " << path.size() << ", index " << index;
        }
    }
}

TEST(Steering, DriftsOnCrossingTheSplitLineAndRecovers) {
    // Straight to the left of the upper turn, where the plain heading is 180.
    const Vec2 place{130, 680};
    Steering steering;
    // The drift fades with each call, not with distance: the same place gives 221, 217 and so on
    // down to 181 in eleven calls, then the plain 180.
    for (int drift = 41; drift > 0; drift -= 4)
        EXPECT_NEAR(steering.headingAt(circuitOf(2), place), 180 + drift, 0.01);
    EXPECT_NEAR(steering.headingAt(circuitOf(2), place), 180, 0.01);
    EXPECT_NEAR(Steering().headingAt(circuitOf(3), {220, 580}), -180, 0.01);
}

// The base of 7 is paid four times up to level 10, three times up to 20 and twice from 21. Each
// bonus doubles that, so both turn 28 into 112.
TEST(Payouts, TheGatePaysByLevelAndBonus) {
    const struct {
        int level;
        PayoutBonuses bonuses;
        Coins amount;
    } cases[] = {{10, {}, 28},
                 {11, {}, 21},
                 {20, {}, 21},
                 {21, {}, 14},
                 {10, {.doubleCoinForever = true}, 56},
                 {10, {.rainbow = true}, 56},
                 {10, {true, true}, 112}};
    for (const auto& [level, bonuses, amount] : cases)
        EXPECT_EQ(gatePayout(7, level, bonuses), amount) << level;
    // Five parts that add up to the whole: 28 / 5 is 5, and the remainder of 3 goes into the last.
    EXPECT_THAT(instalments(28), testing::ElementsAre(5, 5, 5, 5, 8));
}

TEST(Payouts, TheTruckPaysByTheLevelsInvented) {
    const std::pair<int, Coins> cases[] = {{0, 200},         {5, 200},         {6, 1500},
                                           {45, 10'000'000}, {46, 50'000'000}, {99, 50'000'000}};
    for (const auto& [levels, amount] : cases) EXPECT_EQ(truckPayout(levels), amount) << levels;
}

}  // namespace
}  // namespace fennimore
