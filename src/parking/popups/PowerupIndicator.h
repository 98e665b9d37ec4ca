// The banner that sweeps across the screen when a booster is started. It shields what lies beneath it
// from taps and leaves by itself.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class ParticleSystem;

/// What a banner announces.
enum class Banner {
    Speed2X = 1,
    BoosterUnlocked,
    CoinEarning,
    BoxEarning,
    Discount,
    TrackUnlocked,
    MoneyTruck,
    Magnet,
    Rainbow
};

class PowerupIndicator : public ScreenOf<PowerupIndicator> {
public:
    bool init() override;

    /// Plays the banner, which is gone 3.8 s later.
    void PowerAction(Banner type);

private:
    Node* line_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    Node* glitter_ = nullptr;
};

}  // namespace fennimore
