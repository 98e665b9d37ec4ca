/*
 * Draws a car from above with a flickering exhaust and two head-lights, all chosen by stage and
 * level. showLevel sets the picture first and then the lights, whose places are measured from the
 * picture's width. The car's nose is at its bottom edge, so the exhaust sits at the top.
 */
#include "parking/CarSprite.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

/// The two cones, placed from the middle of the car's nose.
struct HeadLights {
    std::string_view picture;
    Vec2 left;
    Vec2 right;
};

constexpr HeadLights kStandardLights{"Stage1_CarLight1.png", {27, -23}, {-20, -20}};
constexpr HeadLights kNarrowLights{"Stage1_CarLight1.png", {24, -23}, {-16, -20}};
constexpr HeadLights kRoadCarLights{"Stage1_CarLight2.png", {22, -21}, {-22, -20}};
constexpr HeadLights kRacerLights{"Stage1_CarLight2.png", {18, -18}, {-23, -18}};

constexpr int kNarrowRoadCar = 4;
// Both lists have to stay in ascending order, because binary_search can miss entries in an
// unsorted one.
constexpr std::array kRoadCarsWithStandardLights{1,  3,  5,  7,  10, 17, 18, 20, 26, 31,
                                                 34, 35, 39, 40, 41, 42, 44, 45, 48};
constexpr std::array kRacersWithStandardLights{30, 35, 40, 44};

// Stage 1 gives level 4 the narrow lights, level 3 the standard ones and level 2 those of a road
// car. Level 4 is not in the list, so its test has to come first. In stage 2, level 30 is standard
// and 31 is a racer; any other stage is standard.
const HeadLights& headLightsOf(int stage, int level) {
    if (stage == 1 && level == kNarrowRoadCar) return kNarrowLights;
    if (stage == 1 && !std::ranges::binary_search(kRoadCarsWithStandardLights, level)) return kRoadCarLights;
    if (stage == 2 && !std::ranges::binary_search(kRacersWithStandardLights, level)) return kRacerLights;
    return kStandardLights;
}

}  // namespace

CarSprite::CarSprite(int stage)
    : stage_(stage),
      exhaust_(addChild(std::make_unique<Sprite>(), -1)),
      leftLight_(add<Sprite>()),
      rightLight_(add<Sprite>()) {
    // Comes before the exhaust is placed, since width and height are those of the picture.
    showLevel(1);
    exhaust_->setPosition({width() / 2, height() + 5});
    // One flicker takes 0.2 seconds, down to 150 and back to full.
    exhaust_->run(forever(fadeTo(0.1f, 150), fadeTo(0.1f, 255)));
}

void CarSprite::showLevel(int level) {
    showPicture(level);
    changeCarLight(level);
}

void CarSprite::showPicture(int level) {
    setFrame(fmt::format("Stage{}_TopCar{}.png", stage_, level));
}

void CarSprite::changeCarLight(int level) {
    // The first stage's exhausts serve all three.
    exhaust_->setFrame(fmt::format("Stage1_CarParkingCarExhaust{}.png", carConfig(stage_, level).carLight));

    const HeadLights& lights = headLightsOf(stage_, level);
    // For a car 100 wide this is {50, 0}, which puts the standard lights at {77, -23} and {30,
    // -20}.
    const Vec2 nose{width() / 2, 0};
    leftLight_->setFrame(lights.picture);
    leftLight_->setPosition(nose + lights.left);
    rightLight_->setFrame(lights.picture);
    rightLight_->setPosition(nose + lights.right);
}

}  // namespace fennimore
