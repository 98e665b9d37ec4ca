/*
 * Expands a few numbered vertices into one point per index and steps indices along them.
 */
#include "playarea/traffic/TrackPath.h"

#include <algorithm>
#include <cmath>

namespace fennimore {

// Needs at least one vertex, with rising indices that start at 0, or points and indices would not
// match. From (0, 0) at index 0 to (10, 0) at index 4, x runs 0, 3, 5, 8, 10.
TrackPath::TrackPath(std::span<const PathVertex> vertices) {
    PathVertex from = vertices.front();
    for (const PathVertex& to : vertices.subspan(1)) {
        const int steps = to.index - from.index;
        for (int step = 0; step < steps; ++step) {
            const Vec2 way = (to.point - from.point) * static_cast<float>(step);
            points_.emplace_back(std::round(from.point.x + way.x / static_cast<float>(steps)),
                                 std::round(from.point.y + way.y / static_cast<float>(steps)));
        }
        from = to;
    }
    points_.push_back(from.point);
}

Vec2 TrackPath::at(int index) const {
    return points_[std::clamp(index, 0, size() - 1)];
}

int TrackPath::advance(int index, int steps) const {
    // With 100 points and 3 steps, index 96 goes to 99 and 97 goes to 0.
    return index >= size() - steps ? 0 : index + steps;
}

}  // namespace fennimore
