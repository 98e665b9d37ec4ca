/*
 * Builds the HUD and then drives it from one update per frame. What is open, found by tag among
 * the children of the HUD, the lot and the play area, decides the engine sound, the dimming and
 * whether the stage tabs show. Then the idle earnings, the balances and the level gauge are
 * followed, and the widgets are told what to display. The lot is reached through the play area, so
 * nothing may ask for it until both exist.
 */
#include "parking/hud/CommonPlayArea_ScorePanel.h"

#include "core/screen/Toolkit.h"
#include "parking/StageScreen.h"
#include "parking/hud/IdleEarnings.h"
#include "parking/hud/MapButton.h"
#include "parking/hud/Mechanic.h"
#include "parking/hud/StageButtons.h"
#include "parking/hud/TopBar.h"
#include "parking/lot/Common_CarParkingView.h"
#include "parking/popups/LevelUpPopup.h"
#include "parking/popups/PopupCarRobotNonStop.h"
#include "rewards/DailyGiftPopup.h"

namespace fennimore {

bool CommonPlayArea_ScorePanel::init() {
    playArea_ = ancestor<StageScreen>();
    hint_ = HintAnimation::addTo(*this, 2000);
    beginScreen("Zelvorar : CommonPlayArea_ScorePanel", Touches::Share);

    stageButtons_ = add<StageButtons>();
    bar_ = addChild(std::make_unique<TopBar>(stage()), 1000);
    buildCoins();
    mapButton_ = addChild(std::make_unique<MapButton>(), -1);
    globals.Point_PositonMap = mapButton_->position();
    buildCharacter();

    // Low opacity is a lock as well as a look: the tap tests ask for 255, so neither the mechanic
    // nor the bar answers until the tutorial restores them.
    if (globals.IsWalkThroughHint || getWalkThroughHintStep() > lesson::kNotStarted) {
        mechanic_->setOpacity(0);
        bar_->setButtonOpacity(kDimmed);
    }
    // The gift stays due until the player claims it or turns it down.
    if (globals.isRewardAvailable) open<DailyGiftPopup>(*this, 1000000, ModalPopupTag);

    // Both need the lot, which is built after the HUD. On a scene of its own it stands still.
    if (!playArea_) {
        DisableTouch();
        return true;
    }
    run(after(0.1f, [this] { scheduleUpdate(); }));
    // Until this has run the count stays hidden, and the calls of showCount from update leave it
    // alone.
    run(after(0.5f, [this] {
        mapButton_->showFirstCount(getCarsAvailableInParking(), getHowManyCarParkingBlocksOpened(stage()));
    }));
    return true;
}

void CommonPlayArea_ScorePanel::buildCoins() {
    const LabelStyle balance{.at = {5, -5}, .size = 100, .box = {150, 40}, .anchor = {0, 0}};
    coins_ = add<CoinCounter>(Vec2{185, 1015}, balance, coinBalance(stage()));
    // A child of the coin, so that it is hidden and shown along with it.
    earnings_ = addLabel(*coins_, "0/sec",
                         {.at = {coins_->width() + 5, coins_->height() / 2 + 5},
                          .size = 80,
                          .box = {110, 40},
                          .color = kGreen,
                          .horizontal = HAlign::Left,
                          .anchor = {0, 1}});
    earnings_->setOutline(kInk, 3);
}

// The portrait, with the badge that marks a reward to claim, stands out of sight: the mechanic is the one
// that the player taps.
void CommonPlayArea_ScorePanel::buildCharacter() {
    portrait_ = createSprite(*this, "Common_Character.png", kHiddenPosition);
    rewardBadge_ = createSprite(*portrait_, "Common_ExclamationMark.png",
                                {portrait_->width() - 10, portrait_->height() - 30});
    rewardBadge_->setVisible(false);
    ScaleInOutEffect(rewardBadge_);
    mechanic_ = addChild(std::make_unique<Mechanic>(), -1);
}

void CommonPlayArea_ScorePanel::update(float) {
    // Asked before anything below can open a popup: one that opens in this frame dims the bar and
    // hides the tabs from the next frame on.
    const bool popupMode = followPopups();
    mapButton_->showCount(getCarsAvailableInParking(), getHowManyCarParkingBlocksOpened(stage()));
    mechanic_->keepMoving();
    rewardBadge_->setVisible(isAchivmentAvailable(stage()) || isDailyChallangeCompleted(stage()));
    payIdleEarnings();
    coins_->show(coinBalance(stage()));
    bar_->refreshBalances();
    followLevel();
    // Set anew each frame, so it overrides what hideItems or showItems did before.
    setItemsVisible(!isShopOpen());

    if (!popupMode && globals.ISParkingViewOpen) {
        stageButtons_->showAround(stage());
    } else {
        stageButtons_->hideAll();
    }
}

bool CommonPlayArea_ScorePanel::isShopOpen() const {
    return lot().childByTag(ModalPopupTag) || playArea_->layer().childByTag(kGiftShopTag);
}

// The store is left out, because followPopups treats it differently: it mutes the sound and also
// takes away the plus signs.
bool CommonPlayArea_ScorePanel::isPopupOpen() const {
    return childByTag(HudPopupTag) || childByTag(ModalPopupTag) ||
           playArea_->layer().childByTag(ModalPopupTag) || isShopOpen();
}

// Under a popup the sound is stopped every frame, which also silences a loop that the lot or the
// track starts meanwhile. Under the store it is muted once, and a loop started later plays on.
// Both clear the flag in the car sound, so the first frame with nothing open starts the right loop
// again.
bool CommonPlayArea_ScorePanel::followPopups() {
    const bool storeOpen = childByTag(kStoreTag) != nullptr;
    const bool popupOpen = isPopupOpen();
    if (popupOpen) {
        carSound_.stop();
    } else if (storeOpen) {
        carSound_.mute();
    } else {
        carSound_.resume(stage());
    }

    const bool popupMode = popupOpen || storeOpen;
    bar_->showPlusSigns(!storeOpen);
    bar_->setPopupMode(popupMode);
    // The tutorial dims the buttons too, and it alone brings them back.
    if (popupMode || !globals.IsWalkThroughHint) bar_->setButtonOpacity(popupMode ? kDimmed : 255);
    return popupMode;
}

// Whatever popup holds the HUD tag makes way for this one. If it was an earlier payment not yet
// claimed, its amount is carried over: 300 left there and 200 new ones open a single popup of 500.
// The sum saturates instead of overflowing.
void CommonPlayArea_ScorePanel::payIdleEarnings() {
    Coins amount = takeIdleEarnings(stage());
    if (amount == 0) return;
    if (Node* replaced = childByTag(HudPopupTag)) {
        if (const auto* earlier = dynamic_cast<PopupCarRobotNonStop*>(replaced)) {
            amount = saturatingAdd(amount, earlier->unclaimedAmount());
        }
        replaced->removeFromParent();
    }
    open<PopupCarRobotNonStop>(*this, 100000, HudPopupTag)->setAmount(amount);
}

// Raising the level resets the progress that the gauge shows, so isFull turns false and the next
// frame does not open the popup a second time.
void CommonPlayArea_ScorePanel::followLevel() {
    LevelGauge& gauge = bar_->levelGauge();
    gauge.refresh();
    if (!gauge.isFull()) return;
    gauge.raiseLevel();
    open<LevelUpPopup>(*this, 10000, HudPopupTag);
}

// Needs a play area. On a scene of its own the HUD has none, which is why init then leaves update
// unscheduled and turns touch off.
Common_CarParkingView& CommonPlayArea_ScorePanel::lot() const {
    return playArea_->parkingView();
}

Node& CommonPlayArea_ScorePanel::character() {
    return *mechanic_;
}

Node& CommonPlayArea_ScorePanel::menuButton() {
    return bar_->menuButton();
}

void CommonPlayArea_ScorePanel::hideMapButton() {
    mapButton_->setVisible(false);
}

void CommonPlayArea_ScorePanel::showMapButton() {
    // The face has to be set too, since it decides whether the next tap opens or closes the lot.
    mapButton_->setLeadsToLot(true);
    mapButton_->setVisible(true);
}

Vec2 CommonPlayArea_ScorePanel::coinIconPosition() const {
    return coins_->position();
}

void CommonPlayArea_ScorePanel::showEarningsPerSecond(Coins amount) {
    earnings_->setText(fmt::format("{}/sec", valueConverter(amount)));
}

void CommonPlayArea_ScorePanel::setItemsVisible(bool visible) {
    coins_->setVisible(visible);
    portrait_->setVisible(visible);
    mechanic_->setVisible(visible);
}

int CommonPlayArea_ScorePanel::getCarsAvailableInParking() const {
    return lot().carCount();
}

void CommonPlayArea_ScorePanel::dimButtonsForHint() {
    setHintedButtonsOpacity(kDimmed);
    mechanic_->setOpacity(0);
}

void CommonPlayArea_ScorePanel::restoreButtonsAfterHint() {
    setHintedButtonsOpacity(255);
    mechanic_->setOpacity(255);
}

void CommonPlayArea_ScorePanel::setHintedButtonsOpacity(int opacity) {
    bar_->setButtonOpacity(opacity);
    mapButton_->setOpacity(opacity);
    lot().goToTrackButton().setOpacity(opacity);
    lot().shopButton().setOpacity(opacity);
}

// Unlike restoreButtonsAfterHint, leaves the map button and the buttons of the lot as they are.
void CommonPlayArea_ScorePanel::restoreButtonsAfterTutorial() {
    bar_->setButtonOpacity(255);
    mechanic_->setOpacity(255);
}

}  // namespace fennimore
