// The card that follows the idle earnings and says by how much the coins grew. It credits nothing.
#pragma once

#include "core/screen/Screen.h"
#include "core/state/Terms.h"

namespace fennimore {

class Label;
class NoticeCard;

class CongratulationPopup : public ScreenOf<CongratulationPopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    void setRevenue(Coins amount);

private:
    void buildCard();
    void popupEffect();

    NoticeCard* card_ = nullptr;
    Label* revenue_ = nullptr;
};

}  // namespace fennimore
