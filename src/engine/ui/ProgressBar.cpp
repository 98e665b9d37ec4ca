/*
 * Draws the filled part of a picture, and offers an action that moves the share over time.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"

namespace fennimore {

void ProgressBar::draw(DrawList& list, const Transform& toScreen) const {
    if (!picture() || percentage_ == 0) return;
    const auto filled = [this](Rect box) {
        // Cuts the picture's region and the node's bounds by the same share, so the picture is
        // cropped and not squeezed: at 25, a bar 200 wide draws its first 50.
        if (fill_ == Fill::Rightwards) box.right = mix(box.left, box.right, percentage_ / 100);
        if (fill_ == Fill::Upwards) box.top = mix(box.bottom, box.top, percentage_ / 100);
        return box;
    };
    list.add(*picture()->texture, filled(picture()->region), toScreen, filled(bounds()), paint());
}

Action progressTo(float seconds, float percentage) {
    return tween(seconds, [percentage](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // On a node of another kind the action runs but changes nothing.
        return [bar, from = bar ? bar->percentage() : 0, percentage](float share) {
            if (bar) bar->setPercentage(mix(from, percentage, share));
        };
    });
}

}  // namespace fennimore
