// A fading ribbon, in the node's tint, along the way that its position has just come.
#pragma once

#include <deque>

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"

namespace fennimore {

class MotionStreak : public Node {
public:
    MotionStreak(float fadeSeconds, float minimumSegment, float strokeWidth, Picture picture);

    /// Forgets the way so far, so that a jump leaves no ribbon.
    void reset() { trail_.clear(); }

    std::string_view pictureName() const override { return picture_->name; }

private:
    struct Point {
        Vec2 position;
        float strength = 1;
    };

    void update(float seconds) override;
    void draw(DrawList& list, const Transform& toScreen) const override;

    float fadeSeconds_;
    float minimumSegment_;
    float strokeWidth_;
    Picture picture_;
    std::deque<Point> trail_;  // oldest first, in the parent's space
};

}  // namespace fennimore
