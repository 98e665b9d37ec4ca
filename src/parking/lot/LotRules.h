// The parking lot's measures and rules, as functions of plain values.
#pragma once

#include "core/state/Terms.h"
#include "engine/Geometry.h"

namespace fennimore {

/// Where cars may rest.
inline constexpr Rect kLotArea{.left = 85, .bottom = 336, .right = 560, .top = 825};

/// How close a dropped car or oil can must come to a car, and a car to the track's entrance.
inline constexpr float kCarReach = 80;
inline constexpr float kTrackReach = 130;
/// A finger that moves less than this has tapped.
inline constexpr float kTapReach = 15;

inline constexpr int kOilPayouts = 30;

/// Where a block's car stands when the lot is built.
Vec2 firstHome(int block, int blockCount);
/// The edges count as outside.
bool isInsideLot(Vec2 point);
/// Each share runs from 0 to 1.
Vec2 spotInLot(float shareAcross, float shareUp);

/// Cars drift left until they meet the edge, and then right for a few wanders.
struct Drift {
    float x = 0;
    int direction = 0;  ///< counts down; rightwards from 6 up

    bool operator==(const Drift&) const = default;
};
Drift wander(Drift from, float step);

constexpr bool canMerge(int level, int otherLevel) {
    return level == otherLevel && level < kCarLevelCount;
}

/// When a merge that invents a level opens its popup, and how much longer than a plain merge its cars
/// then wait before they become one.
struct Reveal {
    float popupSeconds;
    float holdSeconds;
};
Reveal revealOf(int newLevel);

/// In percent of the level bar.
int progressForMerge(int newLevel, int playerLevel);
Coins salePrice(double price);
Coins oilPayout(double scorePerSecond);

/// How full the drop box is. Its countdown follows the bar, not the clock.
struct BoxGauge {
    float percent = 0;
    float nextMark = 0;  ///< the percentage at which the countdown next goes down
    int secondsLeft = 0;

    static BoxGauge empty(int fillSeconds);
    bool isFull() const { return percent >= 100; }
    /// One frame's worth. Returns whether the countdown went down.
    bool fill(int fillSeconds);
};

}  // namespace fennimore
