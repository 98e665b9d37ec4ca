// One reel of the slot machine: a strip of symbols that slides past its window.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace fennimore {

/// The numbers are those of the pictures.
enum class ReelSymbol { Diamonds = 1, Oil, Magnet, Speed2X, Coins, Rainbow, MoneyTruck, Energy };

class Reel : public Node {
public:
    /// Shuffled anew. The window is a point of the parent.
    explicit Reel(Vec2 window);

    /// Ends with a random symbol exactly in the window, which it tells at once.
    ReelSymbol spin(float seconds);

    Vec2 window() const { return window_; }

private:
    Vec2 window_;
    std::array<ReelSymbol, 40> order_{};  // the strip holds it twice in a row
};

}  // namespace fennimore
