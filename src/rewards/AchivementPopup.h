#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class AchivementPopup : public ScreenOf<AchivementPopup> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
