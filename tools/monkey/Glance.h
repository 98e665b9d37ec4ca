// What the monkey sees: which screens are open, and what on them is worth a tap.
#pragma once

#include <string>
#include <vector>

#include "core/screen/Screen.h"
#include "driver/ScreenTree.h"

namespace fennimore {

class Car_PlayArea1;

/// Null on the splash and the title, and while scenes change.
Car_PlayArea1* runningPlayArea();

/// One look at the screen, good until the next frame.
class Glance {
public:
    Glance();

    /// The class names of the screens and popups that show.
    const std::vector<std::string>& screens() const { return screens_; }
    bool shows(std::string_view screen) const;
    bool showsPopup() const { return popup_ != nullptr; }

    /// The pictures of about a button's size: those of the frontmost popup, when there is one.
    const std::vector<Shown>& targets() const { return targets_; }
    /// The targets whose picture's name holds this text.
    std::vector<Shown> targets(std::string_view part) const;
    /// The targets that are named like a button.
    std::vector<Shown> buttons() const;
    /// The cars that stand in the open lot, also behind a popup.
    const std::vector<Shown>& cars() const { return cars_; }

private:
    std::vector<std::string> screens_;
    const Node* popup_ = nullptr;
    std::vector<Shown> targets_;
    std::vector<Shown> cars_;
};

}  // namespace fennimore
