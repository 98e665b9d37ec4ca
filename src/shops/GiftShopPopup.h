// The robot car's shop. Each visit offers one gift box, for diamonds or a video: a golden one with a
// booster, or a silver one with coins or diamonds.
#pragma once

#include "core/screen/Screen.h"
#include "core/state/Iou.h"

namespace fennimore {

class HintAnimation;
class Sprite;

class GiftShopPopup : public ScreenOf<GiftShopPopup> {
public:
    struct Offer;

    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void buildShop();
    void buildOffer();
    Sprite* buildButton(float y, std::string_view caption, float captionWidth);

    void update(float seconds) override;
    void askForVideo();
    void payDiamonds();
    void close();

    void sellBox(float opensAfter);
    /// A golden box's booster, or a silver box's coins or diamonds, drawn when the box is sold.
    Owed drawPrize() const;
    /// Shows the prize, which the sale has booked.
    void GiftAction(const Owed& prize);

    const Offer* offer_ = nullptr;
    bool sold_ = false;
    HintAnimation* hint_ = nullptr;
    Sprite* close_ = nullptr;
    Layer* counter_ = nullptr;  ///< the box on offer and its two buttons
    Sprite* videoButton_ = nullptr;
    Sprite* priceButton_ = nullptr;
};

}  // namespace fennimore
