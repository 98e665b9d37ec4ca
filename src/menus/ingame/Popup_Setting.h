// The switches for music, sound and the daily reminder, and the links to the web. Only the reminder's
// switch is saved.
#pragma once

#include <string>

#include "core/screen/widgets/PopupFrame.h"
#include "menus/ingame/GamesServiceListener.h"

namespace fennimore {

class Toggle;

class Popup_Setting : public ScreenOf<Popup_Setting, PopupFrame>, public GamesServiceListener {
public:
    bool init() override;
    void ShowPopup() override;

private:
    void onTap(const Touch& touch) override;

    void buildToggles();
    void buildButtons();
    void buildLinks();
    /// No tap counts until the page has opened.
    void openPage(std::string url);
    void signInOrOut();
    void showSignInState();

    Toggle* music_ = nullptr;
    Toggle* sound_ = nullptr;
    Toggle* notification_ = nullptr;
    Sprite* moreApps_ = nullptr;
    Sprite* rateUs_ = nullptr;
    Sprite* signIn_ = nullptr;
    Label* signInCaption_ = nullptr;
    Label* privacy_ = nullptr;
    Label* and_ = nullptr;
    Label* terms_ = nullptr;
};

}  // namespace fennimore
