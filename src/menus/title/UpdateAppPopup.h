// Tells the player that the store has a newer version, and offers to go there.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Sprite;

class UpdateAppPopup : public ScreenOf<UpdateAppPopup> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void PauseMethod() {}

private:
    void Create_PlayArea();

    Sprite* update_ = nullptr;
    Sprite* nope_ = nullptr;
};

}  // namespace fennimore
