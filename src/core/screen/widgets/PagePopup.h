// A popup that fills the screen: the night backdrop, a title box and a pulsing close button.
#pragma once

#include <string_view>

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

class PagePopup : public Screen {
public:
    /// Handles the close button, which acts once. The page's other buttons go on acting for the half
    /// second that it takes to leave.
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
    Sprite& closeButton() const { return *closeButton_; }

    virtual bool mayClose() const { return true; }
    /// At the tap on the close button. The popup leaves half a second later.
    virtual void onClosing() {}

private:
    Sprite* closeButton_ = nullptr;
};

}  // namespace fennimore
