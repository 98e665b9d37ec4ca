/*
 * Moves two copies of the stage's tile upwards together.
 */
#include "parking/lot/Road.h"

#include <fmt/core.h>

#include "core/screen/Factories.h"

namespace fennimore {
namespace {

constexpr float kPointsPerFrame = 2;

}  // namespace

std::string Road::tileOf(int stage) {
    return fmt::format("Stage{}_CarParkingRoadBg.png", stage);
}

Road::Road(int stage) {
    const Picture tile = filePicture(tileOf(stage));
    createSprite(*this, tile, kWindowCentre);
    createSprite(*this, tile, kWindowCentre - Vec2{0, kWindow.height});
}

void Road::scroll() {
    // After one window height the lower tile lies just where the upper one began, so the jump back
    // does not show.
    setPosition({0, std::fmod(y() + kPointsPerFrame, kWindow.height)});
}

}  // namespace fennimore
