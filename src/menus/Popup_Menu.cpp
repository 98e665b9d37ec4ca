/*
 * Shows a frame of five tiles, built from a table that holds each tile's caption, place and what
 * it does. init makes the tiles in table order, and onTap relies on that order to match a pressed
 * tile to its entry. Four of them open a popup under this menu, and one opens the store page.
 */
#include "menus/Popup_Menu.h"

#include "core/Settings.h"
#include "core/screen/Toolkit.h"
#include "engine/platform/Shell.h"
#include "menus/ingame/CarPedia_Popup.h"
#include "menus/ingame/Popup_Setting.h"
#include "menus/ingame/Popup_Stats.h"
#include "rewards/AchivementPopup.h"

namespace fennimore {
namespace {

struct Entry {
    std::string_view caption;
    Vec2 position;
    // A plain function pointer, so the entries capture nothing and are handed the menu when
    // chosen.
    void (*choose)(Node& menu);
};

/// In the order of the tiles' pictures.
constexpr std::array kEntries{
    Entry{"Carpedia", {176, 764}, [](Node& menu) { open<CarPedia_Popup>(menu, 100, ModalPopupTag); }},
    Entry{"Status", {476, 764}, [](Node& menu) { open<Popup_Stats>(menu, 0, StatsPopupTag)->ShowPopup(); }},
    Entry{"Achievement", {176, 498}, [](Node& menu) { open<AchivementPopup>(menu, 100, ModalPopupTag); }},
    Entry{"Rate Us", {476, 498}, [](Node&) { shell().openUrl(settings().urls.storePage); }},
    Entry{"Setting",
          {325, 232},
          [](Node& menu) { open<Popup_Setting>(menu, 0, SettingPopupTag)->ShowPopup(); }},
};

}  // namespace

bool Popup_Menu::init() {
    beginScreen("Zelvorar : Popup_Menu", Touches::Swallow);
    buildFrame("Menu", Look::FullScreen);
    for (const Entry& entry : kEntries) {
        Sprite* tile = createSprite(panel(), "Menu_Popup_ButtonBg.png", entry.position);
        // The tile is added to the list only below, so the size is still its own index: 0 for
        // Carpedia, 4 for Setting.
        createSprite(*tile, fmt::format("Menu_Popup_ButtonImage_{}.png", tiles_.size()), {125, 171});
        LabelCreate(*tile, entry.caption, {.at = {129, 49}, .size = 40, .box = {221, 55}});
        tiles_.push_back(tile);
    }
    // After the loop, as it pops in the tiles made there.
    ShowPopup();
    return true;
}

void Popup_Menu::ShowPopup() {
    PopupFrame::ShowPopup();
    popIn(tiles_);
}

void Popup_Menu::HidePopup() {
    // Makes the menu button opaque again, if the menu was opened under a Hud.
    if (auto* hud = ancestor<Hud>()) hud->menuButton().setOpacity(255);
    PopupFrame::HidePopup();
}

void Popup_Menu::onTap(const Touch& touch) {
    for (size_t i = 0; i < kEntries.size(); ++i) {
        if (press(tiles_[i], touch)) kEntries[i].choose(*this);
    }
}

}  // namespace fennimore
