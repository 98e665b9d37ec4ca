// What every screen and popup does alike. A screen's own file holds its layout and its rules:
//
//     class ShopPopup : public ScreenOf<ShopPopup> { ... bool init() override; ... };
//     open<ShopPopup>(lot, 10000, ModalPopupTag);
#pragma once

#include <optional>

#include "engine/platform/Key.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

namespace fennimore {

/// Where nodes wait that are not to be seen or tapped.
inline constexpr Vec2 kHiddenPosition{100000, 100000};
/// The opacity of a button that does not act.
inline constexpr int kDimmed = 150;
/// A button takes it at its first tap, and then no second one.
inline constexpr int kTappedLatchTag = 10;

// Screens find out what is open by these tags.
inline constexpr int kHudTag = 1010;
inline constexpr int kParkingLotTag = 1616;
inline constexpr int HudPopupTag = 1111;
inline constexpr int ModalPopupTag = 2222;
inline constexpr int kGiftShopTag = 2223;
inline constexpr int kStoreTag = 5555;

/// Builds a screen on a parent. It is in place when its creation step runs, and may look upwards from there.
template <class T>
T* open(Node& parent, int zOrder = 0, int tag = kNoTag);

class Screen : public Layer {
public:
    enum class Touches { Swallow, Share };
    enum class Keys { AfterASecond, None };

    Screen();

    /// The creation step.
    virtual bool init() = 0;

    /// The stage that the screen belongs to: that of the screen it was opened on, or else the selected
    /// one. It stays when another stage is selected, so an outgoing screen cannot write under its keys.
    int stage() const { return stage_; }

    /// From now on it takes no tap and no reward. It still shields what lies behind it.
    void beginClosing() {
        closing_ = true;
        deafen();
    }
    /// Also true of a popup on a closing popup.
    bool isClosing() const;
    /// Begins closing, and leaves after the delay.
    void closeAfter(float seconds);
    /// Leaves after the delay. Until then it takes no reward, as it closes, but its buttons still act.
    void leaveAfter(float seconds);

    bool onTouchesBegan(const Touch&) override { return true; }

    void EnabledKeyBack() { setKeysEnabled(true); }
    void DisableKeyBack() { setKeysEnabled(false); }
    void EnableTouch() { setTouchEnabled(true); }
    void DisableTouch() { setTouchEnabled(false); }
    /// Takes no touches, and swallows none, for a while.
    void TouchMethod(float seconds);
    // Some screens know the same switches by other names.
    void EnableKeyBack() { EnabledKeyBack(); }
    void Touch_Enable() { EnableTouch(); }
    void Touch_Disable() { DisableTouch(); }
    void Touch_Method(float seconds) { TouchMethod(seconds); }

    /// 1 s after the creation step. No screen has a voice line yet.
    virtual void Start_Vocal();
    virtual void Tap_Sound();
    void Entry_Sound();

protected:
    /// The first thing that `init` does: reports the screen view (unless the name is empty), withdraws
    /// the host's promotions, and listens for touches at once and, unless told not to, for the back key
    /// after 1 s.
    void beginScreen(std::string_view screenView, Touches touches, Keys keys = Keys::AfterASecond);

    /// Asks the host for a rewarded video whose reward this screen grants under the flag. A reward that
    /// comes after the screen has left waits in the save for the next screen that polls the flag.
    void requestVideo(const Key<int>& flag);
    /// Whether a video's reward waits under this flag; it is then taken, one reward at a time.
    bool claimReward(const Key<int>& flag);

    /// Holds off some of the screen's buttons for a while; each screen knows which.
    void holdOffFor(float seconds);
    bool isHeldOff() const;

    // What a screen holds it lets go of when it leaves, however it leaves.
    /// No touch or key reaches any node.
    void lockInput();
    void unlockInput() { inputLock_.reset(); }
    void lockInputFor(float seconds, std::function<void()> then = {});
    /// Sets a global flag until `releaseFlag`.
    void holdFlag(bool& flag);
    void releaseFlag(bool& flag);

private:
    template <class T>
    friend T* open(Node&, int, int);

    int stage_;
    bool closing_ = false;
    std::optional<InputLock> inputLock_;
    std::vector<bool*> heldFlags_;
};

/// The stage of the screen that a node is, or is on; the selected stage for any other node.
int stageOf(const Node& node);

template <class T>
T* open(Node& parent, int zOrder, int tag) {
    T* screen = parent.addChild(std::make_unique<T>(), zOrder, tag);
    screen->stage_ = stageOf(parent);
    if (screen->init()) return screen;
    screen->removeFromParent();
    return nullptr;
}

template <class Self, class Base = Screen>
class ScreenOf : public Base {
public:
    /// Without a parent yet; `open` is the usual way.
    static std::unique_ptr<Self> create() {
        auto screen = std::make_unique<Self>();
        return screen->init() ? std::move(screen) : nullptr;
    }

    static std::unique_ptr<Scene> createScene() {
        auto scene = std::make_unique<Scene>();
        open<Self>(*scene);
        return scene;
    }

protected:
    using Base::Base;
};

}  // namespace fennimore
