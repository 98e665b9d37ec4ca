// The frame that the daily gift and the hub's lists share: a backdrop, a title and a close button.
#pragma once

#include <string_view>

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

class RewardsPopup : public Screen {
public:
    bool onTouchesBegan(const Touch& touch) override;

protected:
    struct Frame {
        std::string_view title;  ///< in English
        float titleSize = 50;
        float titleWidth = 300;
        float titleShift = 0;
        Vec2 backdropAt = kWindowCentre;
    };

    void buildFrame(const Frame& frame);
    virtual bool mayClose() const { return true; }

    /// Holds off some of the popup's buttons for a while; each popup knows which.
    void holdOffFor(float seconds);
    bool isHeldOff() const;

private:
    Sprite* closeButton_ = nullptr;
};

}  // namespace fennimore
