// Steps into every tenth coin purchase and offers a bigger car for diamonds or a video. Whatever the
// player chooses, it completes the purchase itself, at the price of the car first chosen.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Label;
class Sprite;

class ExchangeOffer_Popup : public ScreenOf<ExchangeOffer_Popup> {
public:
    /// Opens on the shop, in place of selling a car of the level.
    static void offer(Node& shop, int level);

    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void Tap_Sound() override;

private:
    struct Showpiece {
        Sprite* car = nullptr;
        Sprite* rays = nullptr;

        void present(float delaySeconds) const;
    };

    Showpiece buildShowpiece(int level, Vec2 position);
    Sprite* buildButton(Vec2 position, std::string_view icon, float iconScale);
    static Label* addCaption(Sprite& button, std::string_view text, int tag = kNoTag);
    void presentOffer();

    /// In diamonds.
    int price() const;

    void update(float seconds) override;
    void decline();
    void askForVideo();
    void payDiamonds();
    /// False, and nothing is paid, when the lot has filled up meanwhile.
    bool addCarToParking();
    void slideAway(Action pause);

    Layer* content_ = nullptr;  ///< no touch is taken while it is busy
    Sprite* close_ = nullptr;
    Sprite* videoButton_ = nullptr;
    Sprite* diamondButton_ = nullptr;
    Label* price_ = nullptr;  ///< its tag is the price
    Showpiece chosen_;
    Showpiece offered_;
};

}  // namespace fennimore
