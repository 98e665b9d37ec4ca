// The head-up display over a stage. Every frame it follows the saved state and what is open on screen;
// it pays the idle earnings, raises the level, and opens the store, the menu and the rewards hub.
#pragma once

#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"
#include "core/screen/widgets/HintAnimation.h"
#include "core/state/Terms.h"
#include "parking/hud/CarSound.h"

namespace fennimore {

class CoinCounter;
class Common_CarParkingView;
class Label;
class MapButton;
class Mechanic;
class StageButtons;
class StageScreen;
class TopBar;

class CommonPlayArea_ScorePanel : public ScreenOf<CommonPlayArea_ScorePanel>, public Hud {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    HintAnimation& hintLayer() override { return *hint_; }
    Node& character() override;
    Node& menuButton() override;

    void hideMapButton();
    /// With the parking icon, as when the lot has been closed.
    void showMapButton();
    Vec2 coinIconPosition() const;
    void showEarningsPerSecond(Coins amount);

    /// The coins and the character.
    void hideItems() { setItemsVisible(false); }
    void showItems() { setItemsVisible(true); }
    int getCarsAvailableInParking() const;

    /// While a first-use hint points at a booster: the buttons of the HUD and of the lot.
    void dimButtonsForHint();
    void restoreButtonsAfterHint();
    /// The character, menu, leaderboard, energy and diamond buttons, at the end of the shop lessons.
    void restoreButtonsAfterTutorial();

private:
    Common_CarParkingView& lot() const;

    void buildCoins();
    void buildCharacter();
    void setItemsVisible(bool visible);
    void setHintedButtonsOpacity(int opacity);

    void update(float seconds) override;
    bool isShopOpen() const;
    bool isPopupOpen() const;
    /// Returns whether anything is open.
    bool followPopups();
    void payIdleEarnings();
    void followLevel();

    void tapStageButton(int target);
    void leaveForStage(int target);
    void tapCharacter();
    void tapStore(Node& box, int department);
    void tapMapButton();
    void teachRecall();
    void tapMenu();
    void tapLeaderboard();

    StageScreen* playArea_ = nullptr;
    HintAnimation* hint_ = nullptr;
    StageButtons* stageButtons_ = nullptr;
    TopBar* bar_ = nullptr;
    CoinCounter* coins_ = nullptr;
    Label* earnings_ = nullptr;
    MapButton* mapButton_ = nullptr;
    Mechanic* mechanic_ = nullptr;
    Sprite* portrait_ = nullptr;
    Sprite* rewardBadge_ = nullptr;
    CarSound carSound_;
};

}  // namespace fennimore
