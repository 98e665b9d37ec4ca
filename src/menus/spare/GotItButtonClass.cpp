/*
 * Dims the screen and waits for a single tap on its button, then after half a second calls the lot
 * and removes itself.
 */
#include "menus/spare/GotItButtonClass.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/TitleBox.h"

namespace fennimore {
namespace {

// The button's opacity is its latch.
constexpr int kArmed = 255;
// One step below full looks the same but fails the test for kArmed, so a second tap does nothing.
constexpr int kTapped = 254;

}  // namespace

bool GotItButtonClass::init() {
    beginScreen("duvessa : GotItButtonClass", Touches::Swallow);
    createSprite(*this, "Common_DarkTransparent.png", kWindowCentre, From::File)->setOpacity(200);
    Create_PlayArea();
    return true;
}

void GotItButtonClass::Create_PlayArea() {
    button_ = addGotItButton(*this, kWindowCentre - Vec2{0, 60});
}

bool GotItButtonClass::onTouchesBegan(const Touch& touch) {
    if (!button_->contains(touch) || button_->opacity() != kArmed) return true;
    beginClosing();
    TapSound();
    // Must precede the tap effect and the timer, which it would otherwise stop as well.
    button_->stopAllActions();
    button_->setOpacity(kTapped);
    TapEffect(button_);
    button_->run(after(0.5f, [this] {
        // The play area is looked up before the removal, while this node still has ancestors.
        // Without one, the dim just goes.
        if (auto* playArea = ancestor<PlayArea>()) playArea->lot().CarUpdateAd();
        removeFromParent();
    }));
    return true;
}

}  // namespace fennimore
