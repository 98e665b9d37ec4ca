#include "rewards/Reel.h"

#include "core/screen/Toolkit.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr int kSymbolKinds = 8;
constexpr float kPitch = 210;
constexpr Vec2 kBeforeFirstSpin{0, -4000};

// A spin starts at, and stops at, one of eleven places of the strip from these on.
constexpr int kFirstStart = 20;
constexpr int kFirstStop = 60;
constexpr int kPlaces = 11;

/// The reel's position that puts a place of the strip into the window.
Vec2 stopAt(int place) {
    return {0, -kPitch * static_cast<float>(place)};
}

/// Still moving at the end, so that the reel stops with a jolt.
float spinDown(float share) {
    return std::cbrt(share);
}

}  // namespace

Reel::Reel(Vec2 window) : window_(window) {
    for (size_t place = 0; place < order_.size(); ++place)
        order_[place] = static_cast<ReelSymbol>(place % kSymbolKinds + 1);
    rng().shuffle(order_);

    for (size_t place = 0; place < 2 * order_.size(); ++place) {
        const int symbol = static_cast<int>(order_[place % order_.size()]);
        createSprite(*this, fmt::format("Jackpot_Item{}.png", symbol),
                     window - stopAt(static_cast<int>(place)))
            ->setTag(symbol);
    }
    setPosition(kBeforeFirstSpin);
}

ReelSymbol Reel::spin(float seconds) {
    setPosition(stopAt(kFirstStart + rng().below(kPlaces)));
    const int stop = kFirstStop + rng().below(kPlaces);
    run(sequence(eased(spinDown, moveTo(seconds, stopAt(stop))),
                 call([] { audio().playEffect("jackpot stop.mp3"); })));
    return order_[static_cast<size_t>(stop) % order_.size()];
}

}  // namespace fennimore
