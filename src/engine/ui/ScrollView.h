// A window, placed by its corner, onto a larger node that the finger drags and flings. It starts at
// the top left, stops dead at either end and shows no scroll bar.
#pragma once

#include "engine/scene/Layer.h"

namespace fennimore {

class ScrollView : public Responder {
public:
    enum class Direction { Vertical, Horizontal };

    /// The content is at least as large as the view.
    ScrollView(Size view, Size content, Direction direction = Direction::Vertical);

    /// Where the rows go.
    Node& inner() const { return *inner_; }

    /// 0 is the top or the left end, 1 the other.
    void jumpToShare(float share);
    /// Slowing down as it goes. A touch stops it.
    void scrollToShare(float share, float seconds);

    std::optional<Rect> clip() const override { return bounds(); }
    void visit(DrawList& list, const Transform& parentToScreen) const override;

    /// `setTouchEnabled(false)` stops the scrolling, but not the buttons in the view.
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { held_ = false; }
    void onTouchesCancelled(const Touch&) override;

private:
    void update(float seconds) override;
    Vec2 positionAt(float share) const;
    void moveInner(Vec2 offset);

    Node* inner_;
    Vec2 axis_;
    Vec2 finger_;
    Vec2 draggedThisFrame_;
    Vec2 velocity_;
    bool held_ = false;
};

}  // namespace fennimore
