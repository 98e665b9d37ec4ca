// The gift box of the robot shop and of the daily gift. It appears closed, and opens on its prize.
#pragma once

#include <string_view>

#include "core/state/Terms.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

class GiftBox : public Node {
public:
    enum class Kind { Golden, Silver };

    /// Where the box and its prize stand in the parent.
    static constexpr Vec2 kPosition{306, 591};
    static constexpr int kZOrder = 100;

    /// Only shows the booster; paying it is up to the caller.
    static GiftBox* addGolden(Node& parent, Booster booster);
    /// Only shows the prize; paying it is up to the caller.
    static GiftBox* addSilver(Node& parent, std::string_view prizePicture);

    GiftBox(Kind kind, std::string_view prizePicture);

    /// Takes 0.3 s.
    void squash();
    void open();

private:
    Sprite* body_;
    Sprite* openLid_;
    Sprite* lights_;
    Sprite* lid_;
    Sprite* prize_;
};

}  // namespace fennimore
