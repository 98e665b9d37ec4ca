// A car seen from above, with its flickering exhaust and its head-lights. The lot and the track both
// show these.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class CarSprite : public Sprite {
public:
    /// The stage's first car.
    explicit CarSprite(int stage);

    /// The picture of a level, with its exhaust and lights. The tag is the owner's to set.
    void showLevel(int level);
    /// The picture alone: the exhaust and lights stay as they were.
    void showPicture(int level);
    void changeCarLight(int level);

    Sprite& exhaust() const { return *exhaust_; }

private:
    int stage_;
    Sprite* exhaust_;
    Sprite* leftLight_;
    Sprite* rightLight_;
};

}  // namespace fennimore
