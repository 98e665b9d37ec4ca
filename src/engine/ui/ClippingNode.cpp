/*
 * Writes the stencil into the mask, draws the children against it, then restores the caller's
 * region so that later nodes are not masked.
 */
#include "engine/ui/ClippingNode.h"

#include "engine/render/DrawList.h"

namespace fennimore {

void ClippingNode::visit(DrawList& list, const Transform& parentToScreen) const {
    if (!isVisible()) return;
    const DrawList::Region outside = list.region();
    list.setRegion({outside.clip, Masking::Write, alphaThreshold_});
    // Node::visit starts from the parent's transform too, but the stencil is visited by hand and
    // needs this node's own added.
    stencil_.visit(list, parentToScreen * toParent());
    list.setRegion({outside.clip, shows_ == Shows::Inside ? Masking::Inside : Masking::Outside});
    Node::visit(list, parentToScreen);
    list.setRegion(outside);
}

}  // namespace fennimore
