// The button that leads from the track back to the parking lot, and tells how full the lot is.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class Label;

class MapButton : public Sprite {
public:
    MapButton();

    bool leadsToLot() const;
    void setLeadsToLot(bool toLot);

    /// Reveals the count.
    void showFirstCount(int cars, int blocks);
    /// Once the count is revealed: follows its changes, and warns when the lot has become full.
    void showCount(int cars, int blocks);

private:
    int cars_ = 0;
    Label* count_;
    Sprite* glow_;
};

}  // namespace fennimore
