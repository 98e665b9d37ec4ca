#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class MainScreen : public ScreenOf<MainScreen> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
