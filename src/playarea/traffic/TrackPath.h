// The closed line of points that vehicles are stepped along, one index for each unit of speed.
#pragma once

#include <span>
#include <vector>

#include "playarea/Circuits.h"

namespace fennimore {

class TrackPath {
public:
    /// Fills the indices between the vertices with evenly spaced whole points.
    explicit TrackPath(std::span<const PathVertex> vertices);

    int size() const { return static_cast<int>(points_.size()); }
    /// An index outside the path reads the nearer end.
    Vec2 at(int index) const;
    /// Every lap starts at index 0 exactly: what overshoots the end is dropped.
    int advance(int index, int steps) const;

private:
    std::vector<Vec2> points_;
};

}  // namespace fennimore
