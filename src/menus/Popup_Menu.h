// The in-game menu: five tiles, each the way to another popup or to the store's page.
#pragma once

#include <vector>

#include "core/screen/widgets/PopupFrame.h"

namespace fennimore {

inline constexpr int StatsPopupTag = 1001;
inline constexpr int SettingPopupTag = 1002;

class Popup_Menu : public ScreenOf<Popup_Menu, PopupFrame> {
public:
    bool init() override;
    void ShowPopup() override;
    /// Also gives the HUD its menu button back.
    void HidePopup() override;

private:
    void onTap(const Touch& touch) override;

    std::vector<Node*> tiles_;
};

}  // namespace fennimore
