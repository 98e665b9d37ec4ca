/*
 * Takes one snapshot of the screen tree when constructed and answers questions about it, mostly
 * with points to touch. The snapshot runs from back to front, so searches for the frontmost thing
 * start at its end. Cars are matched against the boxes of all the others to find a spot that
 * belongs to one alone, and rows are found by measuring down from the top of the list.
 */
#include "bot/Sight.h"

#include <algorithm>

#include "core/screen/Screen.h"
#include "engine/ui/ScrollView.h"
#include "parking/lot/Common_CarParkingView.h"

namespace fennimore {
namespace {

constexpr float kRowHeight = 200;
/// Clear of the stage buttons at the sides and of the bin below.
constexpr Rect kFreeToTouch{.left = 70, .bottom = 330, .right = 570, .top = 880};
constexpr auto kGrips = std::to_array<Vec2>(
    {{0, 0}, {0, 50}, {0, -50}, {28, 0}, {-28, 0}, {28, 50}, {-28, 50}, {28, -50}, {-28, -50}});

/// These lie over another screen without taking its place.
bool isOverlay(std::string_view className) {
    return className == "CommonPlayArea_ScorePanel" || className == "Common_PopupNavigator" ||
           className == "PowerupIndicator";
}

// Tries the centre first, then points around it. A count of one means that the car's own box is
// the only one there, so a touch cannot pick up a neighbour. A car with no such point among the
// nine gets none, even if a sliver of it is free.
std::optional<Vec2> gripOn(const Rect& car, const std::vector<Rect>& allCars) {
    for (const Vec2 offset : kGrips) {
        const Vec2 point = car.centre() + offset;
        const auto covers = [point](const Rect& box) { return box.contains(point); };
        if (kFreeToTouch.contains(point) && covers(car) && std::ranges::count_if(allCars, covers) == 1)
            return point;
    }
    return std::nullopt;
}

}  // namespace

Sight::Sight() : tree_(screenTree()) {
    // Later entries lie further in front, so the last screen that is not an overlay wins.
    for (const Shown& each : tree_) {
        if (dynamic_cast<Screen*>(each.node) && !isOverlay(each.className)) screen_ = each.className;
    }
}

const Shown* Sight::frontmost(std::string_view name) const {
    const auto found = std::find_if(tree_.rbegin(), tree_.rend(), [name](const Shown& each) {
        return each.picture == name || each.className == name;
    });
    return found == tree_.rend() ? nullptr : &*found;
}

std::optional<Vec2> Sight::button(std::string_view name) const {
    const Shown* found = frontmost(name);
    // Only the frontmost match counts: if that one is dimmed the answer is none, even when a
    // bright one lies behind it.
    return found && found->node->opacity() == 255 ? std::optional(found->centre()) : std::nullopt;
}

std::optional<Vec2> Sight::closeButton() const {
    const auto found = std::find_if(tree_.rbegin(), tree_.rend(),
                                    [](const Shown& each) { return each.picture.ends_with("Close.png"); });
    return found == tree_.rend() ? std::nullopt : std::optional(found->centre());
}

std::vector<SeenCar> Sight::cars() const {
    std::vector<const Shown*> inLot;
    std::vector<Rect> boxes;
    for (const Shown& each : tree_) {
        const bool isCar = each.className == "CarSprite" && each.node->ancestor<Common_CarParkingView>();
        if (isCar) inLot.push_back(&each);
        // A RobotCar blocks grips like any car, but is not listed among the cars.
        if (isCar || each.className == "RobotCar") boxes.push_back(each.box);
    }

    std::vector<SeenCar> cars;
    cars.reserve(inLot.size());
    for (const Shown* car : inLot) {
        // The node's tag carries the level, and a car that is not fully opaque counts as racing.
        cars.push_back({.level = car->node->tag(),
                        .racing = car->node->opacity() < 255,
                        .box = car->box,
                        .grip = gripOn(car->box, boxes)});
    }
    // Because false sorts before true, the parked cars of a level come before its racing ones.
    // Equal cars keep their drawing order.
    std::ranges::stable_sort(cars, {}, [](const SeenCar& car) { return std::pair(car.level, car.racing); });
    return cars;
}

float Sight::rowY(int row) const {
    for (const Shown& each : tree_) {
        const auto* list = dynamic_cast<ScrollView*>(each.node);
        if (!list) continue;
        const Node& rows = list->inner();
        // Rows count from the top while y grows upwards. The middle of row 2 lies 2.5 * 200 = 500
        // below the top edge of the content.
        return rows.toScreen({0, rows.height() - kRowHeight * (static_cast<float>(row) + 0.5f)}).y;
    }
    throw std::runtime_error(screen_ + " shows no list");
}

std::optional<Vec2> Sight::inRow(int row, std::string_view picture) const {
    const float middle = rowY(row);
    std::optional<Vec2> topmost;
    for (const Shown& each : tree_) {
        // A row reaches 100 to either side of its middle; whatever is centred beyond that belongs
        // to another row.
        if (each.picture != picture || std::abs(each.centre().y - middle) > kRowHeight / 2) continue;
        if (!each.node->isShownAt(each.centre())) continue;
        if (!topmost || each.centre().y > topmost->y) topmost = each.centre();
    }
    return topmost;
}

}  // namespace fennimore
