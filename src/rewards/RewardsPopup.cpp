/*
 * Builds the shared popup frame, closes the popup half a second after a tap on its button if
 * mayClose() agrees, and keeps the hold-off as a numbered action running on the popup.
 */
#include "rewards/RewardsPopup.h"

#include "core/screen/TitleBox.h"
#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

constexpr int kHoldOffAction = 1;

}  // namespace

void RewardsPopup::buildFrame(const Frame& frame) {
    createSprite(*this, "PlayArea1_IpadBg.png", frame.backdropAt, From::File);
    addTitleBox(*this, frame.title, {320, 1000}, frame.titleSize, {frame.titleWidth, 60},
                {frame.titleShift, 20});
    closeButton_ = createSprite(*this, "GiftShopClose.png", {578, 1005}, 5);
    ScaleInOutEffect(closeButton_);
}

bool RewardsPopup::onTouchesBegan(const Touch& touch) {
    if (isTapped(closeButton_, touch) && mayClose()) {
        TapSound();
        TapEffect(closeButton_);
        closeAfter(0.5f);
    }
    return true;
}

void RewardsPopup::holdOffFor(float seconds) {
    // The pause does nothing but run: isHeldOff() looks for its number, so the hold-off ends by
    // itself when the time is up.
    run(delay(seconds), kHoldOffAction);
}

bool RewardsPopup::isHeldOff() const {
    return isRunning(kHoldOffAction);
}

}  // namespace fennimore
