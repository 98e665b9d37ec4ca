// A dim with one button, which has the lot show an ad and then the car that was waiting on it.
#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class GotItButtonClass : public ScreenOf<GotItButtonClass> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

private:
    void Create_PlayArea();

    Node* button_ = nullptr;
};

}  // namespace fennimore
