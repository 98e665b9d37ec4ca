#pragma once

#include "core/screen/Screen.h"

namespace fennimore {

class Car_PlayArea1 : public ScreenOf<Car_PlayArea1> {
public:
    bool init() override { return true; }
};

}  // namespace fennimore
