/*
 * Runs an action when a press ends on the picture, and passes the same touch on to the scroll view
 * around it, if there is one. The button claims the touch, so the view learns of a drag only
 * through these calls.
 */
#include "engine/ui/Button.h"

#include "engine/render/DrawList.h"
#include "engine/ui/ScrollView.h"

namespace fennimore {
namespace {

/// How far a finger may slip before its tap is a drag.
constexpr float kTapSlack = 12;

}  // namespace

Button::Button(Picture picture, std::function<void()> action) : action_(std::move(action)) {
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void Button::setPicture(Picture picture) {
    picture_ = std::move(picture);
    setSize(picture_->size);
}

bool Button::onTouchesBegan(const Touch& touch) {
    if (!isShownAt(touch.location)) return false;
    pressed_ = true;
    // Looked up at each press, so the button may move between parents. A view that refuses the
    // touch leaves the button pressed all the same.
    list_ = ancestor<ScrollView>();
    if (list_) list_->onTouchesBegan(touch);
    return true;
}

void Button::onTouchesMoved(const Touch& touch) {
    if (!list_) return;
    // Stays false for the rest of the touch, even if the finger comes back.
    if (distance(touch.start, touch.location) > kTapSlack) pressed_ = false;
    list_->onTouchesMoved(touch);
}

void Button::onTouchesEnded(const Touch& touch) {
    if (list_) list_->onTouchesEnded(touch);
    if (pressed_ && action_ && isShownAt(touch.location)) action_();
}

void Button::onTouchesCancelled(const Touch& touch) {
    if (list_) list_->onTouchesCancelled(touch);
}

void Button::draw(DrawList& list, const Transform& toScreen) const {
    list.add(*picture_->texture, picture_->region, toScreen, bounds(), paint());
}

}  // namespace fennimore
