// Tells what the cars earned while the game was in the background. Whichever button closes it credits
// the amount.
#pragma once

#include "core/screen/widgets/PopupFrame.h"
#include "core/state/Iou.h"

namespace fennimore {

class PopupCarRobotNonStop : public ScreenOf<PopupCarRobotNonStop, PopupFrame> {
public:
    bool init() override;
    void HidePopup() override;

    void setAmount(Coins amount);
    /// 0 once it has been credited.
    Coins unclaimedAmount() const { return isClosing() ? 0 : amount_; }

private:
    void buildButtons();

    void update(float seconds) override;
    void onTap(const Touch& touch) override;
    void onHidden() override;

    Coins amount_ = 0;
    std::optional<Iou> iou_;  // for a player who quits without claiming
    Label* amountLabel_ = nullptr;
    Sprite* watch_ = nullptr;
    Label* watchLabel_ = nullptr;
    Sprite* ok_ = nullptr;
    Label* okLabel_ = nullptr;
};

}  // namespace fennimore
