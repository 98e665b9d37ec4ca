// What the buttons of the HUD do.
#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/TransitionRoundFade.h"
#include "engine/scene/SceneManager.h"
#include "menus/Popup_Menu.h"
#include "parking/StageScreen.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/hud/MapButton.h"
#include "parking/hud/Mechanic.h"
#include "parking/hud/StageButtons.h"
#include "parking/hud/TopBar.h"
#include "parking/lot/Common_CarParkingView.h"
#include "rewards/AchivementPopup.h"
#include "shops/PurchaseStore.h"

namespace fennimore {
namespace {

constexpr int kDiamondStore = 1;
constexpr int kEnergyStore = 2;

// Empty for a stage without a message, which tapStageButton takes as nothing to announce.
constexpr std::string_view howToUnlock(int stage) {
    switch (stage) {
        case 2: return "Merge 2 Y Level Cars In Road Ways To Unlock Racing Arena";
        case 3: return "Merge 2 Y Level Cars In Racing Arena To Unlock Vintage Street";
        default: return {};
    }
}

// Dimming a button is what locks it. One that still runs an action is busy, so a quick second tap
// on it is dropped.
bool takesTap(const Node& button, const Touch& touch) {
    return isTapped(&button, touch) && !button.isBusy() && button.opacity() == 255;
}

}  // namespace

bool CommonPlayArea_ScorePanel::onTouchesBegan(const Touch& touch) {
    if (globals.isInterStialAdDisplay) return false;

    if (const auto target = stageButtons_->stageAt(touch)) tapStageButton(*target);
    if (mechanic_->takesTap(touch)) tapCharacter();
    if (takesTap(bar_->energyBox(), touch)) tapStore(bar_->energyBox(), kEnergyStore);
    if (takesTap(bar_->diamondBox(), touch)) tapStore(bar_->diamondBox(), kDiamondStore);
    if (takesTap(*mapButton_, touch)) {
        tapMapButton();
        return false;
    }
    if (takesTap(bar_->menuButton(), touch)) tapMenu();
    if (takesTap(bar_->leaderboardButton(), touch)) tapLeaderboard();
    return true;
}

// Unlike the other buttons, a dimmed tab still takes the tap, because stageAt does not look at
// opacity. A locked stage then answers with the way to unlock it, and an open one is entered.
void CommonPlayArea_ScorePanel::tapStageButton(int target) {
    Sprite& button = stageButtons_->button(target);
    TapSound();
    TapEffect(&button);
    if (button.opacity() == 255) {
        leaveForStage(target);
    } else if (const std::string_view message = howToUnlock(target); !message.empty()) {
        lot().createLabelNoSpace(message, kWindowCentre, 1.5f);
    }
}

void CommonPlayArea_ScorePanel::leaveForStage(int target) {
    // The pictures it opens with are then decoded and uploaded while this stage is still shown.
    if (sceneFactories.readyPlayArea) sceneFactories.readyPlayArea(target);
    carSound_.stop();
    // Ends the timers and actions of the play area and the HUD, so that no update of theirs opens
    // a popup over the stage being left. The delay on the tab is started after this and is
    // therefore not cut off.
    for (Node* screen : {&playArea_->layer(), static_cast<Node*>(this)}) {
        screen->stopAllActions();
        screen->unscheduleAll();
    }
    playArea_->saveCarPlaces();
    TouchMethod(1);
    stageButtons_->button(target).run(after(0.2f, [target] {
        // Stored before the factory is called, so that the new play area can find its stage in
        // globals.
        globals.WhichStageSelected = target;
        demoClass::ShowFullScreenAd();
        scenes().replace(TransitionRoundFade::create(0.1f, sceneFactories.playArea()));
    }));
}

void CommonPlayArea_ScorePanel::tapCharacter() {
    // Just the tap that the lesson waits for moves the tutorial on; at any other step the tap
    // simply opens the popup.
    if (getWalkThroughHintStep() == lesson::kTapCharacter) {
        globals.IsWalkThroughHint = true;
        lot().goToTrackButton().setOpacity(255);
        goToLesson(lesson::kOpenAchievements);
    }
    playArea_->hideWalkThroughHintPopup();
    hint_->HideHint();
    TapSound();
    TouchMethod(0.5f);
    mechanic_->answerTap([this] { open<AchivementPopup>(*this, 100, ModalPopupTag); });
}

void CommonPlayArea_ScorePanel::tapStore(Node& box, int department) {
    TapSound();
    TapEffect(&box);
    // The tag lets the HUD tell the store from other popups. The department is set once the store
    // is open: 1 for diamonds, 2 for energy.
    open<PurchaseStore>(*this, 100, kStoreTag)->setValue(department);
}

void CommonPlayArea_ScorePanel::tapMapButton() {
    playArea_->hideWalkThroughHintPopup();
    if (globals.IsWalkThroughHint) teachRecall();
    TapSound();
    TapEffect(mapButton_);
    TouchMethod(0.5f);

    // Read before the face is flipped. A button that led to the lot now opens it, and
    // openCarParkingView hides the button; showMapButton gives it the parking face again when the
    // player leaves the lot by the gate.
    const bool toLot = mapButton_->leadsToLot();
    mapButton_->setLeadsToLot(!toLot);
    if (toLot) {
        lot().openCarParkingView();
    } else {
        lot().closeCarParkingView();
    }
}

// With no car on the track there is nothing to point at, so the hint and its popup are left out,
// but the lesson step is set all the same.
void CommonPlayArea_ScorePanel::teachRecall() {
    hint_->HideHint();
    if (const auto car = lot().firstCarOnTrack()) {
        lot().hintLayer().BlinkHint(*car);
        playArea_->showWalkThrougHintPopup(*car, 1, "Tap To Get Back Your Car From The Track");
    }
    setWalkThroughHintStep();
}

void CommonPlayArea_ScorePanel::tapMenu() {
    TapSound();
    TapEffect(&menuButton());
    // The delay lets the tap effect play at full opacity and keeps the button busy, so that no
    // second menu can be queued. Outside the tutorial, followPopups restores the opacity once the
    // menu has closed.
    menuButton().run(after(0.3f, [this] {
        menuButton().setOpacity(kDimmed);
        open<Popup_Menu>(*this, 500, HudPopupTag);
    }));
}

void CommonPlayArea_ScorePanel::tapLeaderboard() {
    TapEffect(&bar_->leaderboardButton());
    TapSound();
    // Signed out, the tap does no more than start the sign-in; the board takes another tap.
    if (!globals.isSignIn) return demoClass::signIn();
    // Stages count from 1 and the list from 0, so stage 2 uses entry 1.
    const std::string& board = globals.LeaderboardId.at(static_cast<size_t>(stage() - 1));
    demoClass::submitScore(getStageLevelNumber(stage()), board);
    demoClass::showLeaderboard(board);
}

}  // namespace fennimore
