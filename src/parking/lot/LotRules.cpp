/*
 * Works out where cars stand and drift, what merges, sales and oil bring in, and how the drop box
 * fills. The functions keep nothing between calls: the caller stores the Drift it gets back and
 * passes it in again, and BoxGauge::fill changes only its own gauge.
 */
#include "parking/lot/LotRules.h"

#include <array>

#include "core/state/Amounts.h"

namespace fennimore {
namespace {

// clang-format off
constexpr std::array<Vec2, kParkingBlockCount> kHomes{{
    {90, 810},  {205, 765}, {315, 810}, {430, 765},
    {205, 565}, {315, 610}, {430, 565}, {550, 610},
    {90, 410},  {205, 365}, {315, 410}, {430, 365}}};

constexpr std::array<Vec2, kMostBlocks> kCrowdedHomes{{
    {90, 810}, {205, 765}, {315, 810}, {430, 765}, {550, 810},
    {90, 610}, {205, 565}, {315, 610}, {430, 565}, {550, 610},
    {90, 410}, {205, 365}, {315, 410}, {430, 365}, {550, 410}}};
// clang-format on

constexpr float kEdgeZone = 20;
constexpr int kFirstRightwards = 10;
constexpr int kLastRightwards = 6;

constexpr int kProgressPerStep = 5;
constexpr double kPricesPerSale = 100;
constexpr double kOilPayoutsPerScore = 5;
constexpr float kFramesPerSecond = 60;

/// In whole percent, so the countdown may end a little before the bar does.
float markSpacing(int fillSeconds) {
    // Whole division: 30 seconds give marks 3 percent apart, not 3.33. fillSeconds must run from 1
    // to 100, as 0 cannot divide and more than 100 would give a spacing of 0.
    const int spacing = 100 / fillSeconds;
    return static_cast<float>(spacing);
}

}  // namespace

// Blocks count from 1. Block 5 starts at {205, 565} in the normal layout, but at {550, 810} in the
// crowded one, which has five to a row.
Vec2 firstHome(int block, int blockCount) {
    return blockCount <= kParkingBlockCount ? kHomes[block - 1] : kCrowdedHomes[block - 1];
}

bool isInsideLot(Vec2 point) {
    return kLotArea.left < point.x && point.x < kLotArea.right && kLotArea.bottom < point.y &&
           point.y < kLotArea.top;
}

Vec2 spotInLot(float shareAcross, float shareUp) {
    return {kLotArea.left + shareAcross * kLotArea.width(), kLotArea.bottom + shareUp * kLotArea.height()};
}

// With a step of 30, a car at x 90 goes to 120 with direction 10, then on to 270 while the
// direction falls to 5, and from there left again. Near the right edge it gets 5 at once.
Drift wander(Drift from, float step) {
    const auto isAtEdge = [](float gap) { return 0 <= gap && gap < kEdgeZone; };
    if (isAtEdge(from.x - kLotArea.left)) return {from.x + step, kFirstRightwards};
    if (isAtEdge(kLotArea.right - from.x)) return {from.x - step, kLastRightwards - 1};

    const float x = from.direction < kLastRightwards ? from.x - step : from.x + step;
    return {std::clamp(x, kLotArea.left, kLotArea.right), from.direction - 1};
}

Reveal revealOf(int newLevel) {
    // A player's very first merge is not kept waiting.
    if (newLevel <= 2) return {.popupSeconds = 0.3f, .holdSeconds = 0.3f};
    return {.popupSeconds = 1.3f, .holdSeconds = 4.4f};
}

int progressForMerge(int newLevel, int playerLevel) {
    // Whole division, so a level below the player's earns nothing, while level 7 at player level 3
    // earns 5 * 2 = 10. The test keeps a player level of 0 from dividing.
    return playerLevel == 0 ? 0 : kProgressPerStep * (newLevel / playerLevel);
}

Coins salePrice(double price) {
    return toCoins(price / kPricesPerSale);
}

Coins oilPayout(double scorePerSecond) {
    return toCoins(scorePerSecond / kOilPayoutsPerScore);
}

BoxGauge BoxGauge::empty(int fillSeconds) {
    return {.nextMark = markSpacing(fillSeconds), .secondsLeft = fillSeconds};
}

bool BoxGauge::fill(int fillSeconds) {
    percent = std::min(percent + 100 / static_cast<float>(fillSeconds) / kFramesPerSecond, 100.f);
    // Within one point counts as reached, since frames seldom hit a mark exactly. At 20 seconds
    // the first mark, 5, is taken at about 4 percent and moves to 10, too far off to count twice.
    if (std::abs(percent - nextMark) >= 1) return false;
    nextMark += markSpacing(fillSeconds);
    --secondsLeft;
    return true;
}

}  // namespace fennimore
