#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class ShopPopup : public ScreenOf<ShopPopup> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
