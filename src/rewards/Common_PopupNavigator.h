// The tab bar of the rewards hub. It is a child of the open page, which a tap replaces by another.
#pragma once

#include <array>
#include <optional>

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

/// The numbers are those of `globals.PopupCurrentNavigation`.
enum class HubTab { Achievements = 1, Jackpot, Upgrades, Challenges };

class Common_PopupNavigator : public ScreenOf<Common_PopupNavigator> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    /// The only lesson in which the tab acts while the tutorial runs.
    static std::optional<int> lessonOf(HubTab tab);
    /// Where the tutorial points at the tab, on the screen.
    static Vec2 hintPointOf(HubTab tab);

private:
    static constexpr std::array kTabs{HubTab::Achievements, HubTab::Jackpot, HubTab::Upgrades,
                                      HubTab::Challenges};

    void update(float seconds) override;
    Sprite& buttonOf(HubTab tab) const;
    Sprite* addMark(HubTab tab) const;
    void tintOpenTab() const;
    void hideTutorialHint() const;
    void select(HubTab tab);
    void replacePage(HubTab tab) const;

    std::array<Sprite*, kTabs.size()> buttons_{};
    Sprite* achievementMark_ = nullptr;
    Sprite* challengeMark_ = nullptr;
};

}  // namespace fennimore
