/*
 * Starts with an empty, invisible button and checks every frame whether its picture may be shown,
 * then stops checking. Taps on the button go to the host.
 */
#include "menus/spare/MoreAppBTNCommon.h"

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {

bool MoreAppBTNCommon::init() {
    beginScreen({}, Touches::Share, Keys::None);
    button_ = createSprite(*this, Picture{}, kHiddenPosition, 20);
    button_->setVisible(false);
    logDebug("More download c++ called");
    scheduleUpdate();
    return true;
}

void MoreAppBTNCommon::update(float) {
    // Both are needed: the service's flag and a path that leads to an existing file.
    if (!globals.isMoreAppShowFromService || !files().fullPath(globals.MoreAppPath)) return;
    button_->setFile(globals.MoreAppPath);
    button_->setVisible(true);
    // The picture is set once; a path that changes later is not picked up.
    unscheduleUpdate();
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch& touch) {
    if (button_->contains(touch)) demoClass::MoreAppBTNOnClickListener(globals.isMainScreen);
    return true;
}

void MoreAppBTNCommon::onTouchesEnded(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    logDebug("{:f},{:f}", point.x, point.y);
}

}  // namespace fennimore
