/*
 * Dresses a page and turns the first permitted tap on its close button into a delayed departure;
 * `buildFrame` must run before touches arrive, since it creates that button.
 */
#include "core/screen/widgets/PagePopup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/TitleBox.h"

namespace fennimore {

void PagePopup::buildFrame(const Frame& frame) {
    createSprite(*this, "PlayArea1_IpadBg.png", frame.backdropAt, From::File);
    addTitleBox(*this, frame.title, {320, 1000}, frame.titleSize, {frame.titleWidth, 60},
                {frame.titleShift, 20});
    closeButton_ = addCloseButton(*this, {578, 1005});
}

bool PagePopup::onTouchesBegan(const Touch& touch) {
    // The button's tag is the latch that stops a second closing. A refusal by `mayClose` leaves it
    // unset, so a later tap can still close the page.
    if (closeButton_->tag() != kTappedLatchTag && isTapped(closeButton_, touch) && mayClose()) {
        closeButton_->setTag(kTappedLatchTag);
        onClosing();
        TapSound();
        TapEffect(closeButton_);
        leaveAfter(0.5f);
    }
    return true;
}

}  // namespace fennimore
