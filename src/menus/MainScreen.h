// The title screen: the way into the game, and the host of the language picker and the two prompts.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Label;
class Sprite;

inline constexpr int LanguageSelectionTag = 2373;
inline constexpr int ExitPopupTag = 2020;

class MainScreen : public ScreenOf<MainScreen> {
public:
    static constexpr std::string_view kBackground = "Ms_Bg.png";
    static std::vector<std::string> firstPictures(int) { return {std::string(kBackground)}; }

    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased() override;

    /// Offers a newer version of the app, once a run.
    void Start_Vocal() override;
    void Tap_Sound() override;

private:
    void update(float seconds) override;

    void buildTitle();
    void buildCar();
    void buildButtons();
    void buildLinks();
    void MainScreenEntryEffect();
    void PlayIdleEffect();

    /// Whether the touch was on a link.
    bool tapLinks(const Touch& touch);
    void tapPlay();
    void startGame();

    Sprite* background_ = nullptr;  ///< no tap counts while it runs an action
    Sprite* badge_ = nullptr;
    Sprite* title_ = nullptr;
    Sprite* play_ = nullptr;
    Sprite* language_ = nullptr;
    Sprite* moreApps_ = nullptr;
    Label* privacy_ = nullptr;
    Label* revoke_ = nullptr;
};

}  // namespace fennimore
