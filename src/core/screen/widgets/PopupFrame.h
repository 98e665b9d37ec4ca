// A popup with a dim, a panel, a title bar and a close button, and the way it comes and goes:
//
//     class Popup_Stats : public ScreenOf<Popup_Stats, PopupFrame> { ... };
//
// Its `init` calls `beginScreen` and `buildFrame`, and then fills `panel()`.
#pragma once

#include <vector>

#include "core/screen/Screen.h"

namespace fennimore {

class Label;
class Sprite;

class PopupFrame : public Screen {
public:
    enum class Look { FullScreen, Card };
    struct Heading {
        Label* title = nullptr;
        Sprite* close = nullptr;
    };

    /// The pictures alone, for a popup that comes and goes in its own way. Translates the title.
    static Heading dressPanel(Node& panel, std::string_view title, Look look);

    /// Shows it half a second from now.
    virtual void ShowPopup();
    /// Begins closing; half a second from now it goes.
    virtual void HidePopup();

    /// No tap counts while the backdrop runs an action.
    bool onTouchesBegan(const Touch& touch) final;
    void Tap_Sound() override;

protected:
    enum class Motion { Cut, Slide };

    /// Translates the title.
    void buildFrame(std::string_view title, Look look, Motion motion = Motion::Cut);

    Node& panel() const { return *panel_; }
    Node& backdrop() const { return *backdrop_; }

    /// Pops in the title, these and the close button, one each beat. A null is a beat's rest.
    void popIn(const std::vector<Node*>& elements);
    /// Whether the touch is on the button, which then squashes and clicks.
    static bool press(Node* button, const Touch& touch);

    /// A tap anywhere but on the close button.
    virtual void onTap(const Touch&) {}
    /// The last thing before it leaves its parent, after `HidePopup`.
    virtual void onHidden() {}

private:
    float motionSeconds() const;

    Motion motion_ = Motion::Cut;
    Node* backdrop_ = nullptr;
    Node* panel_ = nullptr;
    Heading heading_;
};

}  // namespace fennimore
