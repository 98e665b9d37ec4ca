/*
 * Moves a larger inner node behind a clipped window. Touches shift it directly and add up the
 * drag, update turns that drag into a speed once a frame, and after the finger lifts the speed
 * carries on and fades. Each move by drag or fling goes through moveInner, which keeps the window
 * covered.
 */
#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"

namespace fennimore {
namespace {

// Speeds are points a second.
constexpr float kFastestFling = 5000;
constexpr float kAtRest = 12;
constexpr float kFrictionPerSecond = 3.2f;
/// How much of the finger's speed in one frame goes into the estimate.
constexpr float kSpeedSmoothing = 0.35f;

class Content : public Node {
public:
    explicit Content(Size size) { setSize(size); }
};

}  // namespace

ScrollView::ScrollView(Size view, Size content, Direction direction)
    : inner_(add<Content>(Size{std::max(view.width, content.width), std::max(view.height, content.height)})),
      axis_(direction == Direction::Vertical ? Vec2{0, 1} : Vec2{1, 0}) {
    // The size comes before jumpToShare, which works out the position from it.
    setSize(view);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    jumpToShare(0);
    scheduleUpdate();
}

Vec2 ScrollView::positionAt(float share) const {
    // With y upwards, the top shows when the inner node hangs below the view: 1000 high in a view
    // of 400, it sits at -600 for share 0 and at 0 for share 1. A horizontal view keeps the tops
    // level.
    return {(width() - inner_->width()) * share * axis_.x,
            (height() - inner_->height()) * (1 - share * axis_.y)};
}

void ScrollView::jumpToShare(float share) {
    velocity_ = {};
    inner_->stopAllActions();
    inner_->setPosition(positionAt(share));
}

void ScrollView::scrollToShare(float share, float seconds) {
    velocity_ = {};
    inner_->stopAllActions();
    inner_->run(easeQuinticOut(moveTo(seconds, positionAt(share))));
}

void ScrollView::moveInner(Vec2 offset) {
    const Vec2 wanted = inner_->position() + offset;
    // The lower bounds are at most 0 because the constructor makes the inner node no smaller than
    // the view; std::clamp needs that.
    inner_->setPosition({std::clamp(wanted.x, width() - inner_->width(), 0.f),
                         std::clamp(wanted.y, height() - inner_->height(), 0.f)});
    if (inner_->position() != wanted) velocity_ = {};
}

bool ScrollView::onTouchesBegan(const Touch& touch) {
    if (!isTouchEnabled() || !isShownAt(touch.location)) return false;
    held_ = true;
    finger_ = toLocal(touch.location);
    velocity_ = {};
    inner_->stopAllActions();
    return true;
}

void ScrollView::onTouchesMoved(const Touch& touch) {
    if (!held_) return;
    const Vec2 finger = toLocal(touch.location);
    // Measured from the last position, which the exchange replaces in the same step.
    const Vec2 moved = finger - std::exchange(finger_, finger);
    const Vec2 along{moved.x * axis_.x, moved.y * axis_.y};
    draggedThisFrame_ += along;
    moveInner(along);
}

// Unlike a lifted finger, a cancelled touch leaves no fling.
void ScrollView::onTouchesCancelled(const Touch&) {
    held_ = false;
    velocity_ = {};
}

void ScrollView::update(float seconds) {
    // Emptied each frame, held or not, so an old drag never counts towards a later speed.
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (held_) {
        // A finger that rests before it lifts adds zeros, and each such frame keeps only 65% of
        // the speed, so the view does not fly off.
        velocity_ = mix(velocity_, dragged * (1 / seconds), kSpeedSmoothing);
    } else if (const float speed = velocity_.length(); speed > kAtRest) {
        // Caps the speed, then slows it by elapsed time and not by frame count: about 4% is left
        // after a second at any frame rate.
        velocity_ =
            velocity_ * (std::min(1.f, kFastestFling / speed) * std::exp(-kFrictionPerSecond * seconds));
        moveInner(velocity_ * seconds);
    }
}

void ScrollView::visit(DrawList& list, const Transform& parentToScreen) const {
    const DrawList::Region outside = list.region();
    // Starts as a copy, so a mask set further out still holds inside the view.
    DrawList::Region inside = outside;
    inside.clip = outside.clip.intersection(parentToScreen(boundingBox()));
    if (inside.clip.empty()) return;
    list.setRegion(inside);
    Node::visit(list, parentToScreen);
    list.setRegion(outside);
}

}  // namespace fennimore
