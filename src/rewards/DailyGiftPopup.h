#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class DailyGiftPopup : public ScreenOf<DailyGiftPopup> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
