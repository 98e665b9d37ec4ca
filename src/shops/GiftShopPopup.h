#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class GiftShopPopup : public ScreenOf<GiftShopPopup> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
