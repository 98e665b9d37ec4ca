/*
 * Moves a sprite along the path, with its index in the globals and its payout rest in its own
 * opacity. After enter(), each drive() shows one place and moves the index on.
 */
#include "playarea/traffic/Vehicle.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

// The rest is kept in the sprite's opacity, one step too small to see.
constexpr int kArmed = 255;
constexpr int kDisarmed = 254;

}  // namespace

Vehicle::Vehicle(Node& sprite, const Course& course, int slot, Depths depths)
    : sprite_(sprite), course_(course), slot_(slot), depths_(depths) {
    leave();
}

int& Vehicle::pathIndex() const {
    return globals.PointToMoveCar[slot_];
}

void Vehicle::enter(int index) {
    pathIndex() = index;
    steering_ = {};
    sprite_.setZOrder(depths_.over);
}

void Vehicle::leave() {
    sprite_.setPosition(kHiddenPosition);
}

std::optional<int> Vehicle::drive(int steps) {
    const Circuit& circuit = course_.circuit;
    const Vec2 position = course_.path.at(pathIndex());
    // The position was read before this, so the first frame after enter() shows the entry index
    // itself.
    pathIndex() = course_.path.advance(pathIndex(), steps);

    sprite_.setPosition(position);
    sprite_.setRotation(steering_.headingAt(circuit, position));
    std::optional<int> side;
    if (distance(position, circuit.overBridgeFrom) < depths_.reach) {
        side = depths_.over;
    } else if (distance(position, circuit.underBridgeFrom) < depths_.reach) {
        side = depths_.under;
    }
    // Away from both switch points the z-order stays as it was, starting from the one above the
    // bridge that enter() gave.
    if (side) sprite_.setZOrder(*side);
    return side;
}

bool Vehicle::isArmed() const {
    return sprite_.opacity() == kArmed;
}

void Vehicle::disarmFor(float seconds) {
    sprite_.setOpacity(kDisarmed);
    // The fade takes no time: it restores full opacity in one go once the delay is over, which
    // arms the vehicle again.
    sprite_.run(sequence(delay(seconds), fadeTo(0, kArmed)));
}

}  // namespace fennimore
