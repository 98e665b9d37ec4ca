/*
 * Builds a column of cells once, then only switches their visibility and the text beneath.
 */
#include "playarea/LaneGauge.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

LaneGauge::LaneGauge() : Sprite(framePicture("Common_CarArrow_Blank.png")) {
    setPosition({50, kWindowCentre.y});
    for (int i = 0; i < kLaneCount; ++i) {
        // Cells rise in steps of 59 from y = 67, so the third sits at 185, behind the frame.
        cells_[i] = createSprite(*this, "Common_CarArrow_Fill.png", {width() / 2, 67 + 59 * i}, -1);
    }
    label_ = addLabel(*this, "", {.at = {width() / 2, -20}, .size = 25});
    label_->setBold();
}

void LaneGauge::showCount(int runningCars, int openLanes) {
    for (int i = 0; i < kLaneCount; ++i) cells_[i]->setVisible(i < runningCars);
    label_->setText(fmt::format("{}/{}", runningCars, openLanes));
}

}  // namespace fennimore
