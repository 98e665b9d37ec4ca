// The icon of the track last bought in the shop, over the factor by which it raises the earnings.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;

class BoughtTrack : public Node {
public:
    explicit BoughtTrack(int stage);

    /// Follows the saved state.
    void refresh();

private:
    int stage_;
    Sprite* icon_;
    Label* factor_;
};

}  // namespace fennimore
