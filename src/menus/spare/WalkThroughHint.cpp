/*
 * Covers the screen except for a round hole at a target, and lets through only touches that reach
 * the hole. CreateHintFor stores the target and builds the cover; until then, or while hidden, the
 * touch handler claims nothing.
 */
#include "menus/spare/WalkThroughHint.h"

#include "core/screen/Toolkit.h"
#include "engine/ui/ClippingNode.h"

namespace fennimore {
namespace {

constexpr float kSpotScale = 0.7f;
// 108 * 0.7 = 75.6, so the tap area shrinks along with the drawn hole.
constexpr float kSpotRadius = 108 * kSpotScale;
constexpr Size kFingertip{2, 2};

bool reachesSpot(const Rect& box, Vec2 spot) {
    // Clamping the spot to the box gives the box's nearest point. With the spot at x = 100 and a
    // box level with it, a left edge at 170 is 70 away and counts; one at 180 is 80 away and does
    // not.
    const Vec2 nearest{std::clamp(spot.x, box.left, box.right), std::clamp(spot.y, box.bottom, box.top)};
    return distance(nearest, spot) <= kSpotRadius;
}

}  // namespace

bool WalkThroughHint::init() {
    beginScreen("Zelvora : WalkThroughHint", Touches::Swallow);
    return true;
}

void WalkThroughHint::CreateHintFor(Vec2 target) {
    target_ = target;
    auto* cover =
        add<ClippingNode>(framePicture("Hint_CircleForClipping.png"), 0.2f, ClippingNode::Shows::Outside);
    cover->stencil().setPosition(target);
    cover->stencil().setScale(kSpotScale);
    createSprite(*cover, "Complete_PopupBg.png", kWindowCentre, From::File);
    createSprite(*this, "Hint_CircleBoundary.png", target, 10)->setScale(kSpotScale);
    addLabel(*this, "Hello", {.at = kHiddenPosition, .size = 30, .box = {275, 80}, .color = {208, 38, 18}})
        ->setOutline(kWhite, 2);
}

bool WalkThroughHint::onTouchesBegan(const Touch& touch) {
    if (!isVisible() || !target_) return false;
    if (!reachesSpot(Rect::at(toLocal(touch.location), kFingertip), *target_)) return true;
    run(after(0.03f, [this] { HideHint(); }));
    return false;  // unclaimed, it goes on to what the light shows
}

}  // namespace fennimore
