// Asks whether to quit, with a rectangle ad above it for as long as it is open.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

class ExitPopup : public ScreenOf<ExitPopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void Tap_Sound() override;

    // Opening the prompt pauses nothing; these are for a host that wants it to.
    void PauseAllActivity();
    void ResumeAllActivity();
    void PauseMethod() { PauseAllActivity(); }
    void ResumeMethod() { ResumeAllActivity(); }
    void ResumeActivity() { ResumeAllActivity(); }

private:
    void buildCard();
    /// The answer follows the button's squash.
    void press(Sprite* button, std::function<void()> answer);
    void quit();
    void stay();

    Sprite* yes_ = nullptr;
    Sprite* no_ = nullptr;
    Sprite* moreAds_ = nullptr;
    bool adShown_ = true;
};

}  // namespace fennimore
