#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class PowerupIndicator : public ScreenOf<PowerupIndicator> {
public:
    bool init() override { return true; }
    void PowerAction(int) {}
};

}  // namespace fennimore
