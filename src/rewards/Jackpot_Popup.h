// The hub's slot machine. A video buys one spin, each of the three reels pays its own symbol, and the
// machine then rests for five minutes.
#pragma once

#include "rewards/HubPage.h"
#include "rewards/Reel.h"

namespace fennimore {

class HintAnimation;
class Label;
class ParticleSystem;

class Jackpot_Popup : public ScreenOf<Jackpot_Popup, HubPage> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    enum class State { WaitingForVideo, Armed, Spinning, Resting };

    /// What the bubble over the spin button says.
    struct Sign {
        std::string_view picture;
        std::string_view text;
        Color color;
        Vec2 textOffset;
        float textMargin;
    };
    static constexpr Sign kWatchAd{"JackPot_WatchAdPopup.png", "Watch Ad To Spin", kWhite, {20, 15}, 75};
    static constexpr Sign kComeBack{"JackPot_ComeBackPopup.png", "Come Back To Re-spin", kBlack, {0, 20}, 10};

    struct Drum {
        Reel* reel = nullptr;
        ParticleSystem* sparkle = nullptr;
        float spinSeconds = 0;
    };

    void update(float seconds) override;

    void buildMachine();
    void buildControls();
    void buildReels();

    bool isOnSpinArea(const Touch& touch) const;
    void pressSpinButton();
    void jackPotMachineAction();
    void payReels();

    void awaitVideo();
    void arm();
    void rest();
    void showSign(const Sign& sign);
    void jackPotTimer();

    State state_ = State::WaitingForVideo;
    std::array<Drum, 3> drums_;
    HintAnimation* hint_ = nullptr;
    Sprite* close_ = nullptr;
    Sprite* spinButton_ = nullptr;
    Sprite* sign_ = nullptr;
    Label* signLabel_ = nullptr;
    Sprite* timerPlate_ = nullptr;
    Label* timerLabel_ = nullptr;
};

}  // namespace fennimore
