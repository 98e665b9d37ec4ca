#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Popup_Menu : public ScreenOf<Popup_Menu> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
