/*
 * The position of the can is the whole carrying state: picking it up moves it under the finger,
 * and dropping it looks for a car close by and hides it again. A block that gets the oil owes a
 * run of payouts, which pay releases one at a time, each shown by a label and a coin on the car.
 */
#include "parking/lot/buttons/Oil.h"

#include "core/screen/Toolkit.h"
#include "parking/lot/LotLessons.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/LotRules.h"

namespace fennimore {
namespace {

constexpr BoosterButton::Layout kLayout{.booster = Booster::Oil,
                                        .picture = "Parking_BoosterOil.png",
                                        .position = {52, 158},
                                        .badge = {0, 20},
                                        .mark = {-10, -15},
                                        .idleSeconds = 31};
/// From the right edge of the amount to the centre of its coin.
constexpr float kCoinGap = 10;
constexpr float kCoinScale = 0.5f;

// The label also spaces the payouts: while it floats up it is busy, and pay turns the block away
// until it has finished.
void showPayout(ParkingBlock& block, Coins amount) {
    Sprite& car = block.car();
    car.run(sequence(tintTo(0.1f, kRed), tintTo(0.1f, kWhite)));

    Label& label = block.payoutLabel();
    // The float leaves the label 100 higher, so it goes back to the middle of the car each time.
    label.setPosition(car.centre());
    label.setText(fmt::format("+{}", amount));
    label.setVisible(true);
    // Placed by the width of the label, so the text has to be set before.
    Sprite* coin =
        createSprite(label, "ForParticle_Coin.png", {label.width() + kCoinGap, label.height() / 2});
    coin->setScale(kCoinScale);
    coin->run(sequence(delay(0.5f), removeSelf()));
    label.run(sequence(moveBy(0.2f, {0, 100}), hide()));
}

}  // namespace

// The button is built from stage_, which must therefore stay declared before button_.
Oil::Oil(Screen& lot, ParkingBlocks& blocks, LotLessons& lessons)
    : stage_(lot.stage()),
      blocks_(blocks),
      lessons_(lessons),
      button_(lot.addChild(std::make_unique<BoosterButton>(kLayout, stage_), lot_order::kButtons)),
      can_(createSprite(lot, kLayout.picture, kHiddenPosition, lot_order::kOilCan)) {}

void Oil::pickUpCan(Vec2 finger) {
    button_->mark().dismiss();
    TapSound();
    TapEffect(button_);
    setTotalOilBoosterUsed(stage_);
    can_->setPosition(finger);
}

void Oil::follow(Vec2 finger) {
    if (carriesCan()) can_->setPosition(finger);
}

void Oil::dropCan() {
    if (!carriesCan()) return;
    ParkingBlock* block = blocks_.find([can = can_->position()](const ParkingBlock& each) {
        return each.showsCar() && !each.isOiled() && !each.isMerging() &&
               distance(each.car().position(), can) < kCarReach;
    });
    // Only after the search, which measures from the can. A drop that finds no car ends here with
    // the stock untouched.
    putCanAway();
    if (!block) return;

    DC_setTotalUseanyBooster(stage_);
    DC_setTotalOilBooster(stage_);
    button_->spendOne();
    block->oil(payoutOf(*block));
    lessons_.boosterUsed();
}

void Oil::putCanAway() {
    can_->setPosition(kHiddenPosition);
}

void Oil::pay(ParkingBlock& block) {
    if (!block.isOiled() || block.payoutLabel().isBusy()) return;
    // Worked out afresh for each payment; payOil restates the rest of the debt at the same figure.
    const Coins amount = payoutOf(block);
    block.payOil(amount);
    showPayout(block, amount);
}

Coins Oil::payoutOf(const ParkingBlock& block) const {
    return oilPayout(getStageCarRunningScorePerSecond(block.level(), stage_));
}

}  // namespace fennimore
