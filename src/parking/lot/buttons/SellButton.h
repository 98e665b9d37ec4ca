// The bin. A car that is dropped on it is sold for a small share of its price.
#pragma once

#include "core/screen/Screen.h"
#include "parking/lot/cars/ParkingBlock.h"

namespace fennimore {

class ParticleSystem;

class SellButton {
public:
    explicit SellButton(Screen& lot);

    Node& node() { return *button_; }
    void setGlowing(bool glowing) { glow_->setVisible(glowing); }

    /// Whether it is in use, and the block's car touches it.
    bool accepts(const ParkingBlock& block) const;
    void sell(ParkingBlock& block);

private:
    Screen& lot_;
    Sprite* button_;
    Sprite* glow_;
    ParticleSystem* burst_;
};

}  // namespace fennimore
