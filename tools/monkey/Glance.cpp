/*
 * Takes one look at the screen tree and sorts it into open screens, the popup in front, targets
 * worth a tap and parked cars. The constructor does this work, and the queries then search the
 * lists it filled. The entries and the popup hold raw node pointers, so a look must be dropped
 * once the game may have changed its tree.
 */
#include "monkey/Glance.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Car_PlayArea1.h"

namespace fennimore {
namespace {

constexpr float kSmallestTarget = 30;
constexpr float kLargestTarget = 450;

/// The screens that leave touches to what lies behind them, or belong to the popup they are on.
constexpr std::array kNoPopups{"SplashScreen",          "MainScreen",       "Car_PlayArea1",
                               "Common_CarParkingView", "PowerupIndicator", "CommonPlayArea_ScorePanel",
                               "Common_PopupNavigator"};

bool isWithin(const Node* node, const Node* container) {
    while (node && node != container) node = node->parent();
    return node != nullptr;
}

// A strip of 20 by 100 is too narrow and a panel of 100 by 500 too wide; 30 by 450 still passes.
// The centre must lie in the window, since taps are aimed there.
bool isTarget(const Shown& shown) {
    const auto [narrow, wide] = std::minmax({shown.box.width(), shown.box.height()});
    return !shown.picture.empty() && narrow >= kSmallestTarget && wide <= kLargestTarget &&
           kWindowRect.contains(shown.centre());
}

}  // namespace

Car_PlayArea1* runningPlayArea() {
    const Scene* scene = scenes().running();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<Car_PlayArea1*>(scene->children().front().get());
}

Glance::Glance() {
    std::vector<Shown> tree = screenTree();
    for (const Shown& shown : tree) {
        if (shown.className == "CarSprite" && shown.node->ancestor<Common_CarParkingView>())
            cars_.push_back(shown);
        if (!dynamic_cast<const Screen*>(shown.node)) continue;
        screens_.push_back(shown.className);
        // Later screens overwrite earlier ones, so the last popup in tree order wins. It must be
        // settled before the second pass, which drops targets outside it.
        if (std::ranges::count(kNoPopups, shown.className) == 0) popup_ = shown.node;
    }
    for (Shown& shown : tree) {
        if (isTarget(shown) && (!popup_ || isWithin(shown.node, popup_)))
            targets_.push_back(std::move(shown));
    }
}

bool Glance::shows(std::string_view screen) const {
    return std::ranges::count(screens_, screen) > 0;
}

std::vector<Shown> Glance::buttons() const {
    std::vector<Shown> found;
    // A name that holds two of these parts is listed twice.
    for (const std::string_view part : {"btn", "Btn", "utton"})
        std::ranges::move(targets(part), std::back_inserter(found));
    return found;
}

std::vector<Shown> Glance::targets(std::string_view part) const {
    std::vector<Shown> found;
    std::ranges::copy_if(targets_, std::back_inserter(found), [part](const Shown& shown) {
        return shown.picture.find(part) != std::string::npos;
    });
    return found;
}

}  // namespace fennimore
