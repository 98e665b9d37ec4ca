/*
 * Draws a picture at its own size, and animates a sprite by choosing a picture from the share a
 * tween hands over.
 */
#include "engine/scene/Sprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"

namespace fennimore {

Sprite::Sprite(Picture picture) {
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    setSize(picture_ ? picture_->size : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toScreen) const {
    if (picture_)
        list.add(*picture_->texture, picture_->region, toScreen, Rect::at({}, picture_->size), paint());
}

Action animate(std::vector<Picture> pictures, float secondsEach) {
    const auto count = static_cast<float>(pictures.size());
    return tween(count * secondsEach, [count, pictures = std::move(pictures)](Node& node) {
        return [count, pictures, sprite = dynamic_cast<Sprite*>(&node)](float share) {
            // Also keeps an empty list from reaching clamp(), whose upper bound would be -1.
            if (!sprite || pictures.empty()) return;
            // With four pictures, a share of 0.5 gives index 2; a share of 1 gives 4, clamped to
            // 3.
            sprite->setPicture(pictures[static_cast<size_t>(std::clamp(share * count, 0.f, count - 1))]);
        };
    });
}

}  // namespace fennimore
