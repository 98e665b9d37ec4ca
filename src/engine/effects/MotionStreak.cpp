/*
 * Keeps a trail of positions, which update() ages and extends and draw() turns into a strip of
 * quads, one between each two neighbouring points. Points join at the back with full strength and
 * all weaken at the same rate, so the front is the weakest and spent points need removing only
 * there.
 */
#include "engine/effects/MotionStreak.h"

#include "engine/render/DrawList.h"

namespace fennimore {

MotionStreak::MotionStreak(float fadeSeconds, float minimumSegment, float strokeWidth, Picture picture)
    : fadeSeconds_(fadeSeconds),
      minimumSegment_(minimumSegment),
      strokeWidth_(strokeWidth),
      picture_(std::move(picture)) {
    scheduleUpdate();
}

void MotionStreak::update(float seconds) {
    if (!isVisible()) return reset();
    for (Point& point : trail_) point.strength -= seconds / fadeSeconds_;
    while (!trail_.empty() && trail_.front().strength <= 0) trail_.pop_front();
    if (trail_.empty() || distance(trail_.back().position, position()) > minimumSegment_)
        trail_.push_back({position()});
}

void MotionStreak::draw(DrawList& list, const Transform& toScreen) const {
    // A single point makes no quad, and it would leave last at 0, by which edges() divides.
    if (trail_.size() < 2) return;
    const size_t last = trail_.size() - 1;
    const Rect& region = picture_->region;

    // The picture's width lies across the ribbon, its height along it.
    const auto edges = [&](size_t i) {
        // The direction runs from the previous point to the next, or starts or stops at the point
        // itself at the ends of the trail. Adjoining quads share the resulting edge, so bends
        // leave no gap. The floor of 0.001 below prevents a division by zero.
        const Vec2 along = trail_[std::min(i + 1, last)].position - trail_[i > 0 ? i - 1 : 0].position;
        const Vec2 side = Vec2{along.y, -along.x} * (strokeWidth_ / 2 / std::max(along.length(), 0.001f));
        // Makes the point relative to the node, which is what toScreen takes.
        const Vec2 middle = trail_[i].position - position();
        const float v = mix(region.bottom, region.top, static_cast<float>(i) / static_cast<float>(last));
        const Color color = paint().faded(trail_[i].strength).premultiplied();
        return std::pair(Vertex{toScreen(middle - side), {region.left, v}, color},
                         Vertex{toScreen(middle + side), {region.right, v}, color});
    };
    auto behind = edges(0);
    for (size_t i = 1; i <= last; ++i) {
        const auto ahead = edges(i);
        list.add(*picture_->texture, {behind.first, behind.second, ahead.second, ahead.first});
        behind = ahead;
    }
}

}  // namespace fennimore
