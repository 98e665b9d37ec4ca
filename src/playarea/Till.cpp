/*
 * Turns each payment into money and into a show, kept apart from each other. The money goes
 * through creditInInstalments, which hangs its parts on pending_; the rising amounts and flying
 * coins are mere pictures and credit nothing. The screen is held by reference and must outlive the
 * till.
 */
#include "playarea/Till.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/effects/Particles.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Payouts.h"

namespace fennimore {
namespace {

// The first three lie below the lot, which the stage's screen opens at 100, and are covered by it;
// kOverLotZ lies just above it.
constexpr int kAmountZ = 50;
constexpr int kTruckCoinZ = 60;
constexpr int kGateBurstZ = 70;
constexpr int kOverLotZ = 101;

}  // namespace

Till::Till(StageScreen& screen)
    : screen_(screen),
      pending_(screen.layer().add<Node>()),
      gateBurst_(AddParticle(screen.layer(), "MoneyTruck_CoinFall.plist", kHiddenPosition,
                             {.stopped = true, .zOrder = kGateBurstZ})) {}

void Till::payAtGate(Coins amount, Vec2 gate) {
    audio().playEffect("coin add.mp3");
    audio().playEffect("coin collect on selling track (car).mp3");
    gateBurst_->setPosition(gate);
    // One burst serves every pass: it is created stopped and out of sight, then moved to the gate
    // and restarted.
    gateBurst_->restart();
    createLabelCarCoin(amount, gate);
    creditInInstalments(amount, 0.05f, [] {});
    flyCoinOverLot(0.5f);
    flyCoinOverLot(0.6f);
}

void Till::payFromTruck(Coins amount, const Node& truck) {
    createLabelCarCoin(amount, truck.position());
    // The parts fall due over half a second, so the truck's node must live at least that long. If
    // it is hidden meanwhile, the coins stop flying but the money is still credited.
    creditInInstalments(amount, 0.1f, [this, &truck] {
        if (truck.position() != kHiddenPosition) coinAddEffect(truck.position(), 0.4f, kTruckCoinZ);
    });
}

void Till::creditInInstalments(Coins amount, float interval, const std::function<void()>& withEach) {
    // Each part is owed until paid: parts still due when the screen leaves are paid then, and a killed
    // game pays them at its next launch.
    float due = 0;
    for (const Coins part : instalments(amount)) {
        // All timers start together, so the delays add up: at an interval of 0.05 the parts fall
        // due at 0.05, 0.10 and so on to 0.25 s.
        due += interval;
        settleAfter(*pending_, due, {.coins = part}, [this, withEach] {
            // A part settled because the screen is leaving is credited without its effect, which
            // would add a sprite to a departing layer.
            if (!pending_->hasLeft()) withEach();
        });
    }
}

void Till::flyCoinOverLot(float seconds) {
    const Common_CarParkingView& lot = screen_.parkingView();
    if (lot.isOpen() && !lot.childByTag(ModalPopupTag))
        coinAddEffect(globals.Point_PositonMap, seconds, kOverLotZ);
}

void Till::createLabelCarCoin(Coins amount, Vec2 position) {
    Label* label = addLabel(screen_.layer(), "+" + valueConverter(amount),
                            {.at = position, .size = 30, .zOrder = kAmountZ});
    label->run(sequence(moveBy(0.4f, {0, 100}), removeSelf()));
}

void Till::coinAddEffect(Vec2 position, float seconds, int zOrder) {
    Sprite* coin = createSprite(screen_.layer(), "Store_energycoin.png", position, zOrder);
    // Mirroring the width and back makes the coin seem to spin, once in 0.24 s, until the flight
    // below removes it.
    coin->run(forever(scaleTo(0.12f, -1, 1), scaleTo(0.12f, 1)));
    coin->run(sequence(moveTo(seconds, screen_.scorePanel().coinIconPosition()), removeSelf()));
}

}  // namespace fennimore
