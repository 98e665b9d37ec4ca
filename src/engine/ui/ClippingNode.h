// Shows its children only inside, or only outside, the solid part of a stencil.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class ClippingNode : public Node {
public:
    enum class Shows { Inside, Outside };

    /// The stencil is solid where its alpha (0 to 1) is above the threshold.
    ClippingNode(Picture stencil, float alphaThreshold, Shows shows)
        : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold), shows_(shows) {}

    /// Placed in this node's space, and never drawn itself.
    Sprite& stencil() { return stencil_; }

    void visit(DrawList& list, const Transform& parentToScreen) const override;

private:
    Sprite stencil_;
    float alphaThreshold_;
    Shows shows_;
};

}  // namespace fennimore
