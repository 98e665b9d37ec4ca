/*
 * Runs the life of a popup made of a backdrop and a panel. `buildFrame` must come first: it
 * creates both, with the backdrop clear and the panel parked above the screen, and fixes the
 * motion that `ShowPopup` and `HidePopup` share. A touch goes to the close button first and
 * otherwise to `onTap`, but it is dropped while the backdrop is busy, so a tap cannot interrupt
 * the opening or closing.
 */
#include "core/screen/widgets/PopupFrame.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

constexpr Vec2 kAboveScreen{0, kWindow.height + 200};
constexpr float kPause = 0.5f;
constexpr float kSlideSeconds = 0.5f;
// Later than the slide: if the popup is shown at the same moment, the panel arrives after 0.5 +
// 0.5 = 1 s and the title pops at 1.2 s.
constexpr float kFirstPop = 1.2f;
constexpr float kBeat = 0.3f;

struct FrameLayout {
    std::string_view panel;
    From barFrom;
    Vec2 bar;
    Vec2 close;
    float titleOutline;
};

constexpr FrameLayout kFullScreen{"PlayArea1_IpadBg.png", From::File, {318, 992}, {578, 1005}, 2};
constexpr FrameLayout kCard{"Common_Popup.png", From::Frame, {318, 849}, {589, 933}, 3};

}  // namespace

PopupFrame::Heading PopupFrame::dressPanel(Node& panel, std::string_view title, Look look) {
    const FrameLayout& layout = look == Look::Card ? kCard : kFullScreen;
    createSprite(panel, layout.panel, {320, 477}, From::File);
    Sprite* bar = createSprite(panel, "Common_Popup_TitleBg.png", layout.bar, layout.barFrom);
    Label* label = LabelCreate(
        *bar, title, {.at = bar->centre() + Vec2{0, 10}, .size = 70, .box = {400, 60}, .font = kTitleFont});
    label->setOutline({0, 0, 0, 200}, layout.titleOutline);
    return {.title = label, .close = createSprite(panel, "Common_Popup_Close.png", layout.close)};
}

void PopupFrame::buildFrame(std::string_view title, Look look, Motion motion) {
    motion_ = motion;
    backdrop_ = createSprite(*this, "Complete_PopupBg.png", kWindowCentre, From::File);
    backdrop_->setOpacity(0);
    panel_ = add<Layer>();
    panel_->setPosition(kAboveScreen);
    heading_ = dressPanel(*panel_, title, look);
}

// For `Cut` the length of zero turns the moves and fades into jumps, which still wait for the
// pause.
float PopupFrame::motionSeconds() const {
    return motion_ == Motion::Slide ? kSlideSeconds : 0;
}

void PopupFrame::ShowPopup() {
    setSwallowsTouches(true);
    backdrop_->run(sequence(delay(kPause), fadeTo(motionSeconds(), motion_ == Motion::Slide ? 150 : 255)));
    panel_->run(sequence(delay(kPause), easeBackOut(moveTo(motionSeconds(), {0, 0}))));
}

void PopupFrame::HidePopup() {
    beginClosing();
    // An opening that is still waiting or moving would otherwise go on working against the
    // closing.
    backdrop_->stopAllActions();
    panel_->stopAllActions();
    backdrop_->run(sequence(delay(kPause), fadeOut(motionSeconds())));
    panel_->run(sequence(delay(kPause), easeBackIn(moveTo(motionSeconds(), kAboveScreen)), call([this] {
                             onHidden();
                             // Stays last, because leaving the parent may destroy the popup.
                             removeFromParent();
                         })));
}

void PopupFrame::popIn(const std::vector<Node*>& elements) {
    // With two elements the title pops at 1.2 s, the elements at 1.5 and 1.8 s, and the close
    // button at 2.1 s.
    float seconds = kFirstPop;
    PopupObjectEntryEffect(heading_.title, seconds);
    for (Node* element : elements) {
        seconds += kBeat;
        if (element) PopupObjectEntryEffect(element, seconds);
    }
    PopupObjectEntryEffect(heading_.close, seconds + kBeat);
}

// A hit during a running squash still clicks and returns true; only the new squash is left out.
bool PopupFrame::press(Node* button, const Touch& touch) {
    if (!isTapped(button, touch)) return false;
    // A squash ends at the scale it began with, so one begun during another would leave a dent.
    if (!isReshaping(*button)) TapEffect(button);
    TapSound();
    return true;
}

bool PopupFrame::onTouchesBegan(const Touch& touch) {
    if (backdrop_->isBusy()) return true;
    if (press(heading_.close, touch)) {
        HidePopup();
    } else {
        onTap(touch);
    }
    return true;
}

void PopupFrame::Tap_Sound() {
    audio().playEffect("Other button.mp3");
}

}  // namespace fennimore
