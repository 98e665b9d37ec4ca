/*
 * A sale plays the burst, sends the sale price from the bin to the coin panel and empties the
 * block; accepts tells beforehand whether the drop counts.
 */
#include "parking/lot/buttons/SellButton.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/effects/Particles.h"
#include "parking/lot/LotOrder.h"
#include "parking/lot/LotRules.h"

namespace fennimore {
namespace {

constexpr int kGlowTag = 121;

}  // namespace

SellButton::SellButton(Screen& lot)
    : lot_(lot),
      button_(createSprite(lot, "Common_DeleteButton.png", {50, 280}, lot_order::kButtons)),
      glow_(createSprite(*button_, "Common_DeleteButton_Glow.png", button_->centre(), -1)),
      burst_(AddParticle(*button_, "CarRemoveParticle.plist", button_->centre(),
                         {.stopped = true, .zOrder = 1})) {
    glow_->setTag(kGlowTag);
    // Runs on while the glow is hidden, since setGlowing changes only its visibility.
    glow_->run(forever(fadeTo(0.4f, 150), fadeTo(0.4f, 255)));
}

bool SellButton::accepts(const ParkingBlock& block) const {
    // The boxes of car and bin are compared, so the finger itself need not be on the bin.
    return button_->opacity() == 255 && button_->boundingBox().intersects(block.car().boundingBox());
}

void SellButton::sell(ParkingBlock& block) {
    if (!button_->isBusy()) ItemEffect1(button_);  // a second squash would keep the first one's shape
    burst_->restart();

    // The price depends on the level, which vacate sets to 0, so the payment comes first.
    AddCoinToPanel(lot_, button_->position(), salePrice(getStageCarPrice(block.level(), lot_.stage())));
    block.vacate();
}

}  // namespace fennimore
