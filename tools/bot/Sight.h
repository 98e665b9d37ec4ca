// One look at the screen, in a player's terms. It is good until the next frame.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "driver/ScreenTree.h"

namespace fennimore {

struct SeenCar {
    int level;
    bool racing;
    Rect box;
    /// Where a finger gets this car and no other; none while it is covered.
    std::optional<Vec2> grip;

    Vec2 centre() const { return box.centre(); }
};

class Sight {
public:
    Sight();

    /// The class name of the screen or popup that gets the touches.
    std::string_view screen() const { return screen_; }
    /// The frontmost thing with this picture or class name, if it is not dimmed.
    std::optional<Vec2> button(std::string_view name) const;
    std::optional<Vec2> closeButton() const;

    /// Those of the open lot, from the lowest level up.
    std::vector<SeenCar> cars() const;

    /// Where the middle of a row of the popup's list is, on the screen or off it.
    float rowY(int row) const;
    /// The topmost thing with this picture that a finger can reach in a row of the list, dimmed or not.
    std::optional<Vec2> inRow(int row, std::string_view picture) const;

private:
    const Shown* frontmost(std::string_view name) const;

    std::vector<Shown> tree_;
    std::string screen_;
};

}  // namespace fennimore
