// Asks whether to watch a video for free diamonds. The store grants them, and then takes this popup away.
#pragma once

#include "core/screen/widgets/PopupFrame.h"

namespace fennimore {

class Popup_FreeDiamond : public ScreenOf<Popup_FreeDiamond, PopupFrame> {
public:
    bool init() override;
    void ShowRewardVideo() {}

private:
    struct Answer {
        Sprite* button = nullptr;
        Label* caption = nullptr;

        void setChosen(bool chosen) const;
    };

    Answer buildAnswer(std::string_view text, Vec2 position);
    void onTap(const Touch& touch) override;

    Answer sure_;
    Answer notNow_;
};

}  // namespace fennimore
