/*
 * Offers the idle earnings and credits them as it closes. `setAmount` follows `init`, fills in the
 * label and opens an `Iou` for the amount. Both ways out, the OK button and a rewarded video that
 * `update` notices, go through `HidePopup`, which tears up the `Iou`, adds the coins and starts
 * the closing. Once hidden, the popup opens a `CongratulationPopup` with `amount_`.
 */
#include "parking/popups/PopupCarRobotNonStop.h"

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "parking/popups/CongratulationPopup.h"

namespace fennimore {
namespace {

/// The video offer is switched off by keeping its button far above the screen.
constexpr Vec2 kWatchPosition{155, 26700};

void turnGreen(Sprite& button, std::string_view picture, Label& caption) {
    button.setFrame(picture);
    caption.setTextColor({35, 155, 86});
    caption.setShadow({20, 90, 50}, {1, 1});
}

}  // namespace

bool PopupCarRobotNonStop::init() {
    beginScreen("Zelvorar : PopupCarRobotNonStop", Touches::Swallow);
    buildFrame("Unstoppable Robo-Car", Look::Card, Motion::Slide);

    Sprite* car = createSprite(panel(), "CRNS_Popup_Car.png", {317, 672});
    Label* message = LabelCreate(panel(), "Your awsome car-Robot Dragged in",
                                 {.at = {317, 513}, .size = 36, .box = {560, 110}});
    amountLabel_ = addLabel(
        panel(), "",
        {.at = {200, 430}, .size = 100, .box = {260, 50}, .color = {35, 234, 57}, .anchor = {0, 0.5f}});
    Sprite* coin = createSprite(panel(), "Common_CoinSign.png", amountLabel_->position() - Vec2{10, 0});
    buildButtons();

    ShowPopup();
    popIn({car, message, amountLabel_, coin, watch_, ok_});
    watch_->run(after(4.7f, [this] { ScaleInOutEffect(watch_); }));
    scheduleUpdate();
    return true;
}

void PopupCarRobotNonStop::buildButtons() {
    watch_ = createSprite(panel(), "CarRobot_Button.png", kWatchPosition, From::File);
    createSprite(*watch_, "CarRobot_WatchAd.png", {65, watch_->height()}, From::File)->setScale(0.6f);
    watchLabel_ = LabelCreate(*watch_, "Watch Ad To Double Coin",
                              {.at = watch_->centre(), .size = 50, .box = {200, 80}});
    watchLabel_->setShadow(kBlack, {1, 1});

    ok_ = createSprite(panel(), "CRNS_Popup_OkButton.png", {kWindowCentre.x, 267});
    okLabel_ =
        LabelCreate(*ok_, "OK", {.at = ok_->centre(), .size = 60, .box = {187, 70}, .color = {117, 69, 14}});
    okLabel_->setShadow(kBlack, {1, 1});
}

void PopupCarRobotNonStop::setAmount(Coins amount) {
    amount_ = amount;
    iou_.emplace(Owed{.coins = amount}, stage());
    whenLeaving([this] { iou_->tearUp(); });  // a popup that replaces this one takes the amount over
    amountLabel_->setText(fmt::format("+ {}", valueConverter(amount)));
}

// A press on the video button asks for the video and leaves the popup open; the coins follow when
// `update` finds the reward. The button takes a press at full opacity alone, so dimming it there
// also switches it off.
void PopupCarRobotNonStop::onTap(const Touch& touch) {
    if (press(ok_, touch)) {
        turnGreen(*ok_, "CRNS_Popup_OkButton_Green.png", *okLabel_);
        HidePopup();
    } else if (watch_->opacity() == 255 && press(watch_, touch)) {
        turnGreen(*watch_, "CommonButton_Popup_Green.png", *watchLabel_);
        requestVideo(keys::idleEarningsReward);
    }
}

void PopupCarRobotNonStop::update(float) {
    // Checked every frame, as the video's reward arrives some time after the request.
    if (!claimReward(keys::idleEarningsReward)) return;
    watch_->setOpacity(kDimmed);
    watchLabel_->setOpacity(kDimmed);
    // Doubled before `HidePopup`, which credits `amount_` as it stands. The multiplication
    // saturates, so a huge sum does not overflow.
    amount_ = saturatingMultiply(amount_, 2);
    HidePopup();
}

void PopupCarRobotNonStop::HidePopup() {
    // A second call while closing would credit the amount again.
    if (isClosing()) return;
    // Torn up before the coins are added, so the amount is not both paid and owed. There is none
    // if `setAmount` was not called.
    if (iou_) iou_->tearUp();
    AddCoinToPanel(*this, amountLabel_->position(), amount_);
    PopupFrame::HidePopup();
}

void PopupCarRobotNonStop::onHidden() {
    open<CongratulationPopup>(*parent(), 10000, ModalPopupTag)->setRevenue(amount_);
}

}  // namespace fennimore
