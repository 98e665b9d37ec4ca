/*
 * Turns a position into a heading by taking the bearing to a turning point and adding a quarter
 * turn, plus an oversteer on tracks that are not an eight.
 */
#include "playarea/traffic/Steering.h"

#include <algorithm>
#include <cmath>

namespace fennimore {
namespace {

constexpr float kQuarterTurn = 90;
constexpr int kFullDrift = 45;
constexpr int kDriftLossPerFrame = 4;
constexpr Rect kInnerLoop{.left = 170, .bottom = 455, .right = 510, .top = 705};

/// Degrees from straight up towards the right.
float bearing(Vec2 from, Vec2 to) {
    return std::atan2(to.x - from.x, to.y - from.y) / kRadiansPerDegree;
}

}  // namespace

float Steering::headingAt(const Circuit& circuit, Vec2 position) {
    if (circuit.shape == CircuitShape::DoubleLoop && kInnerLoop.contains(position)) {
        // Returns early, so the half and the drift stay as they were until the vehicle leaves the
        // inner loop.
        return bearing(position, kInnerLoop.centre()) - 3 * kQuarterTurn;
    }
    const bool upper = position.y > circuit.splitLine;
    const float toTurn = bearing(position, upper ? circuit.upperTurn : circuit.lowerTurn);
    // The two loops of an eight are run in opposite senses.
    if (circuit.shape == CircuitShape::FigureEight) return toTurn + (upper ? kQuarterTurn : -kQuarterTurn);

    if (upper != inUpperHalf_) drift_ = kFullDrift;
    inUpperHalf_ = upper;
    // The loss already counts in the frame of the change: 45 gives 41, then 37, down to 1 in the
    // eleventh frame and 0 in the twelfth.
    drift_ = std::max(0, drift_ - kDriftLossPerFrame);
    return toTurn + kQuarterTurn + static_cast<float>(drift_);
}

}  // namespace fennimore
