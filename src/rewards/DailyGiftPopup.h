// The login gift that the first start of a day made due. It pays that day's gift at most once, and
// closing it unclaimed forfeits the gift; until then it is due again at every launch.
#pragma once

#include "core/screen/widgets/PagePopup.h"
#include "core/state/Terms.h"
#include "rewards/DailyGifts.h"

namespace fennimore {

class DailyGiftPopup : public ScreenOf<DailyGiftPopup, PagePopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    enum class State { Offered, WaitingForVideo, Given };

    void update(float seconds) override;
    void onClosing() override;

    void buildButtons();
    void buildSlot(int slot);

    void choose(Sprite& button);
    void give(int multiplier, float delaySeconds);
    // They only show the gift, which is credited before.
    void CoinAction();
    void DiamondAction();
    void GiftAction(Booster booster);
    void pour(std::string_view picture, Vec2 target);

    int streakDay_ = 1;
    State state_ = State::Offered;
    Sprite* claimButton_ = nullptr;
    Sprite* doubleButton_ = nullptr;
};

}  // namespace fennimore
