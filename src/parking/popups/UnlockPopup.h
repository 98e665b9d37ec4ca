#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class UnlockPopup : public ScreenOf<UnlockPopup> {
public:
    bool init() override { return true; }
    void createCarUnlockPopup(int) {}
};

}  // namespace fennimore
