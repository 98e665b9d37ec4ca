// A more-apps button whose picture the host delivers. It waits out of sight for a screen to place it.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

class MoreAppBTNCommon : public ScreenOf<MoreAppBTNCommon> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    Sprite& button() const { return *button_; }

private:
    /// Waits for the host's leave and its picture.
    void update(float seconds) override;

    Sprite* button_ = nullptr;
};

}  // namespace fennimore
