// Which way a vehicle faces. It does not follow the path's tangent but circles a point of its half
// of the track, which is what makes it drift through the bends.
#pragma once

#include "playarea/Circuits.h"

namespace fennimore {

class Steering {
public:
    /// The rotation, clockwise, of a picture that faces down. To be asked once a frame.
    float headingAt(const Circuit& circuit, Vec2 position);

private:
    bool inUpperHalf_ = false;
    /// Degrees of oversteer, which a vehicle gets as it changes halves and then loses.
    int drift_ = 0;
};

}  // namespace fennimore
