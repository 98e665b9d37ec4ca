#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class PurchaseStore : public ScreenOf<PurchaseStore> {
public:
    bool init() override { return true; }
    void setValue(int) {}
};

}  // namespace fennimore
