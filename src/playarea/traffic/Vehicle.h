// What the cars and the money truck have in common: each is stepped along the path from the index
// that its track slot holds, and rests for a moment after it has paid.
#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "playarea/traffic/Steering.h"
#include "playarea/traffic/TrackPath.h"

namespace fennimore {

/// A stage's track.
struct Course {
    explicit Course(int stage) : stage(stage), circuit(circuitOf(stage)), path(circuit.vertices) {}

    int stage;
    const Circuit& circuit;
    TrackPath path;
};

class Vehicle {
public:
    /// The z-orders above and below the bridge, and how near a switch point they change.
    struct Depths {
        int over;
        int under;
        float reach;
    };

    Vehicle(Node& sprite, const Course& course, int slot, Depths depths);

    void enter(int pathIndex);
    void leave();
    /// Where on the path it goes next.
    int place() const { return pathIndex(); }
    /// Shows it at its index, which then moves on for the next frame. Near a switch point it takes the
    /// z-order of that side of the bridge, which is then returned.
    std::optional<int> drive(int steps);

    bool isArmed() const;
    void disarmFor(float seconds);

private:
    int& pathIndex() const;

    Node& sprite_;
    const Course& course_;
    int slot_;
    Depths depths_;
    Steering steering_;
};

}  // namespace fennimore
