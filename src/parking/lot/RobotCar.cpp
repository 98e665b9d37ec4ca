/*
 * Sends the robot car down the lot on a repeating timer. Catching it stops the timer, so
 * schedulePasses must be called before it comes again.
 */
#include "parking/lot/RobotCar.h"

#include "core/screen/Toolkit.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr std::string_view kPassTimer = "robotCarMove";
constexpr float kSecondsBetweenPasses = 60;
constexpr float kPassSeconds = 10;

}  // namespace

RobotCar::RobotCar()
    : Sprite(framePicture("PlayArea_ParkingRobot.png")),
      hand_(createSprite(*this, "IndicationHand.png", centre() + Vec2{20, 0})) {
    waitOutOfSight();
    hand_->setAnchor({0.5f, 1});
    hand_->setVisible(!store().get(keys::robotHintDone));
    hand_->run(forever(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1)));
    schedulePasses();
}

void RobotCar::schedulePasses() {
    schedule(kPassTimer, kSecondsBetweenPasses, [this] { robotCarMove(); });
}

void RobotCar::robotCarMove() {
    // Only this pass is left out; the timer runs on and tries again a minute later.
    if (globals.IsWalkThroughHint) return;
    // Starts anywhere from x 100 to 500 and ends at y -500.
    setPosition({100 + rng().fraction() * 400, 1400});
    run(moveBy(kPassSeconds, {0, -1900}));
}

void RobotCar::catchIt() {
    store().save(keys::robotHintDone, true);
    hand_->setVisible(false);
    unschedule(kPassTimer);
    waitOutOfSight();
}

void RobotCar::waitOutOfSight() {
    // Also ends a pass under way, which would otherwise carry the car on from its hiding place.
    stopAllActions();
    setPosition(kHiddenPosition);
    run(forever(tintTo(0.5f, {150, 150, 150}), tintTo(0.5f, kWhite)));
}

}  // namespace fennimore
