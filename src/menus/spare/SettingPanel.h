// Calls out to a player who has not touched the screen for a while. It also holds a button that pauses
// the screen around it, which waits out of sight for a host to give it a picture and a place.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class ParticleSetup;
class Sprite;

class SettingPanel : public ScreenOf<SettingPanel> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { startIdleVocal(*idleTimer_); }
    void Start_Vocal() override;

    /// Starts the wait afresh, as an action of that node.
    static void startIdleVocal(Node& timer);

    Sprite& button() const { return *button_; }
    ParticleSetup& particles() const { return *particles_; }
    void ShowSetting();
    void HideSetting();
    void ScaleEffect();
    static void ViewStart();
    void Create_PlayArea() {}

private:
    void pauseHost();

    ParticleSetup* particles_ = nullptr;
    Sprite* button_ = nullptr;
    Node* idleTimer_ = nullptr;
};

}  // namespace fennimore
