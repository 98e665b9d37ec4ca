/*
 * Runs one car at a time around the track and pays for it at the coin gate. Taking a car restores
 * its saved place and sets its looks; from then on the frame step moves it, keeps the streak on it
 * and pays when it is armed and at the gate. The sprite and streak are built once and reused by
 * later cars.
 */
#include "playarea/traffic/Lane.h"

#include "core/screen/Toolkit.h"
#include "engine/effects/MotionStreak.h"
#include "parking/CarSprite.h"
#include "playarea/Payouts.h"
#include "playarea/Scenery.h"
#include "playarea/StreakColors.h"

namespace fennimore {
namespace {

constexpr float kSecondsBetweenPayouts = 1.3f;
/// Its saved speed is renewed from the configuration when it is the first car on a lane.
constexpr int kLevelWithRenewedSpeed = 13;

}  // namespace

Lane::Lane(Node& area, const Course& course, int slot)
    : course_(course),
      slot_(slot),
      streak_(area.add<MotionStreak>(0.25f, 0.f, 15.f, filePicture("streak_image.png"))),
      car_(area.add<CarSprite>(course.stage)),
      vehicle_(*car_, course, slot, {.over = kBridgeZ + slot, .under = slot, .reach = kBridgeSwitchReach}) {
    streak_->setVisible(false);
    car_->setTag(0);
    car_->setScale(0.75f);
}

// The sprite's tag is the only record of occupancy: take() sets it to the block and release() sets
// it back to 0.
int Lane::block() const {
    return car_->tag();
}

Coins Lane::scorePerSecond() const {
    return isFree() ? 0 : toCoins(getStageCarRunningScorePerSecond(level_, course_.stage));
}

int Lane::speedOf(int level) const {
    return getSpeedOfRunningCarInStage(level, course_.stage) - course_.circuit.carSpeedLoss;
}

void Lane::take(int block, int level) {
    const int stage = course_.stage;
    // The speed starts at 0 and release() does not reset it, so a lane that has already run a car
    // at speed 1 or more skips this. It has to come before speedOf(), which reads the renewed
    // value.
    if (level == kLevelWithRenewedSpeed && speed_ < 1) {
        setSpeedOfRunningCarInStage(level, carConfig(stage, level).speed, stage);
    }
    level_ = level;
    speed_ = speedOf(level);

    const int pathIndex = getControlPointOfCarRunning(slot_, stage);
    vehicle_.enter(pathIndex);
    car_->showLevel(level);
    car_->setTag(block);
    streak_->setColor(streakColor(stage, level));
    streak_->setPosition(course_.path.at(pathIndex));
    // Drops the trail of the previous car, which would otherwise be joined to the new one's place.
    streak_->reset();
}

void Lane::release() {
    level_ = 0;
    // Both the live index and the saved one go back to 0, so the next take() starts its car at the
    // beginning of the path.
    globals.PointToMoveCar[slot_] = 0;
    setControlPointOfCarRunning(slot_, 0, course_.stage);
    vehicle_.leave();
    car_->setTag(0);
    streak_->setVisible(false);
}

void Lane::savePlace() const {
    setControlPointOfCarRunning(slot_, vehicle_.place(), course_.stage);
}

void Lane::changeCarLight(int level) {
    car_->changeCarLight(level);
}

void Lane::step(Till& till, bool doubleSpeed) {
    // The streak changes sides of the bridge with its car, but only at the switch points: a new car's
    // streak lies where the last one left it, or at z-order 0.
    if (const std::optional<int> side = vehicle_.drive(doubleSpeed ? 2 * speed_ : speed_))
        streak_->setZOrder(*side);
    car_->exhaust().setVisible(!doubleSpeed);
    streak_->setVisible(doubleSpeed);
    streak_->setPosition(car_->position());
    if (vehicle_.isArmed() && isAtCoinGate(car_->position(), course_.circuit.coinGate)) pay(till);
}

void Lane::pay(Till& till) {
    const PayoutBonuses bonuses{.doubleCoinForever = store().get(keys::doubleCoinsForever),
                                .rainbow = Countdown::ofBooster(Booster::Rainbow, course_.stage).isRunning()};
    till.payAtGate(gatePayout(scorePerSecond(), level_, bonuses), course_.circuit.coinGate);
    // Without this rest a car that is at the gate for several frames would be paid in each of
    // them.
    vehicle_.disarmFor(kSecondsBetweenPayouts);
}

}  // namespace fennimore
