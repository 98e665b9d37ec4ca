#include "playarea/traffic/MoneyTruck.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"
#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Payouts.h"
#include "playarea/Scenery.h"

namespace fennimore {
namespace {

constexpr float kSecondsBetweenPayouts = 0.5f;
/// Above every car that is on its side of the bridge. It changes sides only where its strides bring it
/// within a few points of a switch, which the path decides: in the third stage it never goes under.
constexpr Vehicle::Depths kDepths{.over = kBridgeZ + kMoneyTruckSlot, .under = kBridgeZ - 1, .reach = 10};

}  // namespace

MoneyTruck::MoneyTruck(StageScreen& screen, const Course& course, Till& till)
    : screen_(screen),
      course_(course),
      till_(till),
      sprite_(createSprite(screen.layer(), "PlayArea_RacingMoneyTrack.png", kHiddenPosition)),
      vehicle_(*sprite_, course, kMoneyTruckSlot, kDepths) {
    sprite_->setScale(0.8f);
    AddParticle(*sprite_, "MoneyTruck_CoinFall.plist", sprite_->centre(), {.stopped = true});
}

void MoneyTruck::start() {
    sprite_->setTag(1);
    vehicle_.enter(0);
}

void MoneyTruck::stop() {
    sprite_->setTag(0);
    vehicle_.leave();
}

void MoneyTruck::step() {
    if (!isRunning()) return;
    vehicle_.drive(course_.circuit.truckSpeed);
    if (vehicle_.isArmed()) pay();
}

void MoneyTruck::pay() {
    lastPayout_ = truckPayout(getHowManyCarsNumberOpenedInStage(course_.stage));
    if (!screen_.parkingView().isOpen()) audio().playEffect("coin collect on selling track (truck).mp3");
    till_.payFromTruck(lastPayout_, *sprite_);
    till_.flyCoinOverLot(0.3f);
    vehicle_.disarmFor(kSecondsBetweenPayouts);
}

void MoneyTruck::onTouch(const Touch& touch) {
    if (sprite_->contains(touch)) till_.payFromTruck(lastPayout_, *sprite_);
}

}  // namespace fennimore
