// The tutorial's lessons in the shop: buy a car, a track and a coupon, then leave. Outside the tutorial
// none of these does anything.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace fennimore {

class HintAnimation;
class PlayArea;

class ShopTutorial {
public:
    /// What stays out of reach until its lesson comes.
    struct Controls {
        Node& trackTab;
        Node& couponTab;
        Node& close;
    };

    ShopTutorial(Node& shop, const Controls& controls);

    void opened(Vec2 firstButton);
    void carBought();
    void perkListShown(Vec2 firstButton);
    void trackBought();
    void couponBought();
    void closed();

private:
    void leadTo(Node& tab, std::string_view text);
    void say(Vec2 target, std::string_view text);

    Node& shop_;
    Controls controls_;
    HintAnimation* hint_;
    PlayArea* playArea_;
};

}  // namespace fennimore
