/*
 * Carries a screen from its creation step to its leaving, with the locks, flags and timers it
 * holds on the way. `open` sets the stage before `init` runs, and `init` calls `beginScreen`.
 * Whatever is locked or held after that is let go by the handler that the constructor registers.
 */
#include "core/screen/Screen.h"

#include "core/Globals.h"
#include "core/host/GoogleAnalytics.h"
#include "core/host/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"

namespace fennimore {
namespace {

constexpr int kHoldOffAction = 1;

}  // namespace

Screen::Screen() : stage_(globals.WhichStageSelected) {
    whenLeaving([this] {
        unlockInput();
        while (!heldFlags_.empty()) releaseFlag(*heldFlags_.back());
    });
}

void Screen::beginScreen(std::string_view screenView, Touches touches, Keys keys) {
    if (!screenView.empty()) GoogleAnalytics::sendScreen(std::string(screenView));
    demoClass::QvpPromotion_ShowHomeScreenPopup(false);
    demoClass::QvpPromotion_HideMoreButton();

    EnableTouch();
    setSwallowsTouches(touches == Touches::Swallow);
    if (keys == Keys::AfterASecond) scheduleOnce("EnabledKeyBack", 1, [this] { EnabledKeyBack(); });
    scheduleOnce("Start_Vocal", 1, [this] { Start_Vocal(); });
}

bool Screen::isClosing() const {
    if (closing_ || isDeaf() || hasLeft()) return true;
    // The question climbs from screen to screen, so one closing screen anywhere above is enough.
    const auto* outer = ancestor<Screen>();
    return outer && outer->isClosing();
}

void Screen::closeAfter(float seconds) {
    beginClosing();
    run(sequence(delay(seconds), removeSelf()));
}

void Screen::leaveAfter(float seconds) {
    closing_ = true;
    run(sequence(delay(seconds), removeSelf()));
}

void Screen::TouchMethod(float seconds) {
    DisableTouch();
    // A newer call replaces the pending one: 1 s asked at 0 and again at 0.5 ends at 1.5, not at
    // 1.
    unschedule("EnableTouch");
    scheduleOnce("EnableTouch", seconds, [this] { EnableTouch(); });
}

void Screen::Start_Vocal() {
    audio().playEffect("");
}

void Screen::Tap_Sound() {
    audio().playEffect("otherbutton.mp3");
}

void Screen::Entry_Sound() {
    audio().playEffect("");
}

void Screen::requestVideo(const Key<int>& flag) {
    if (!hasLeft()) demoClass::showVideoAd(flag);
}

bool Screen::claimReward(const Key<int>& flag) {
    // The closing test comes first, so that a screen on its way out leaves the reward in the save.
    return !isClosing() && takeReward(flag);
}

void Screen::holdOffFor(float seconds) {
    run(delay(seconds), kHoldOffAction);
}

bool Screen::isHeldOff() const {
    return isRunning(kHoldOffAction);
}

void Screen::lockInput() {
    // Locks do not nest: a second one replaces the first, and a single `unlockInput` ends it.
    if (!hasLeft()) inputLock_.emplace();
}

void Screen::lockInputFor(float seconds, std::function<void()> then) {
    lockInput();
    // The earlier timer would cut the new lock short. Its `then` is dropped with it.
    unschedule("unlockInput");
    scheduleOnce("unlockInput", seconds, [this, then = std::move(then)] {
        // Unlocking comes first, so that `then` may lock the input again.
        unlockInput();
        if (then) then();
    });
}

void Screen::holdFlag(bool& flag) {
    if (hasLeft()) return;
    flag = true;
    heldFlags_.push_back(&flag);
}

void Screen::releaseFlag(bool& flag) {
    // Removes every entry for the flag, so one release undoes repeated holds. A flag that this
    // screen does not hold keeps its value.
    if (std::erase(heldFlags_, &flag) > 0) flag = false;
}

int stageOf(const Node& node) {
    const auto* screen = dynamic_cast<const Screen*>(&node);
    if (!screen) screen = node.ancestor<Screen>();
    return screen ? screen->stage() : globals.WhichStageSelected;
}

}  // namespace fennimore
