// The box that fills up frame by frame and then throws a new car into a free block.
#pragma once

#include "core/screen/Screen.h"
#include "parking/lot/LotRules.h"
#include "parking/lot/cars/ParkingBlocks.h"

namespace fennimore {

class Label;
class LotLessons;
class ProgressBar;

class DropBox {
public:
    DropBox(Screen& lot, ParkingBlocks& blocks, LotLessons& lessons);

    Vec2 position() const { return box_->position(); }

    /// Every frame.
    void increaseBoxProgress();
    /// Empties the box: its car flies into a free block.
    void boxFallEffect(ParkingBlock& block, int boxPicture = 1);
    /// So that the tutorial does not begin with a long wait.
    void giveHeadStart();

private:
    int fillSeconds() const;
    void setGauge(BoxGauge gauge, int shownSeconds);
    void fill();
    void deliver();

    Screen& lot_;
    ParkingBlocks& blocks_;
    LotLessons& lessons_;
    Sprite* box_;
    ProgressBar* bar_;
    Label* countdown_;
    BoxGauge gauge_;
};

}  // namespace fennimore
