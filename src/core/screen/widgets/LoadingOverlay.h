// Something to watch while waiting: a car drifting round a ring, and "Loading" with three dots.
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace fennimore {

inline constexpr int kLoadingOverlayTag = 7777;

class LoadingOverlay : public Layer {
public:
    /// The word is centred on `wordX`, or as near to it as keeps its dots on the screen.
    explicit LoadingOverlay(float wordX);

    /// Shows the dots one by one and hides them after 2 s. For the overlay to run.
    Action dotCycle();

private:
    void buildCar();
    void buildWord(float x);

    std::array<Node*, 3> dots_{};
};

/// Covers the parent for one cycle of the dots.
void AddLoadingScreen(Node& parent);
void RemoveLoadingScreen(Node& parent);

}  // namespace fennimore
