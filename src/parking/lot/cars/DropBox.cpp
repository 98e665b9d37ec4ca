/*
 * Frame by frame the gauge fills, and once full it sends a car to a free block and starts again
 * from empty. The gauge holds the progress, which the bar follows on each frame and the countdown
 * only on a tick. In the tutorial a full box is left to the lessons instead of being delivered.
 */
#include "parking/lot/cars/DropBox.h"

#include "core/screen/Toolkit.h"
#include "engine/ui/ProgressBar.h"
#include "parking/lot/LotLessons.h"
#include "parking/lot/LotOrder.h"

namespace fennimore {
namespace {

constexpr float kFlightSeconds = 0.3f;

}  // namespace

DropBox::DropBox(Screen& lot, ParkingBlocks& blocks, LotLessons& lessons)
    : lot_(lot),
      blocks_(blocks),
      lessons_(lessons),
      box_(createSprite(lot, "CommonParking_ProgressBox_Stage1_Off.png", {321, 164}, lot_order::kButtons)),
      bar_(box_->add<ProgressBar>(framePicture("CommonParking_ProgressBox_Stage1_On.png"),
                                  ProgressBar::Fill::Upwards)),
      countdown_(addLabel(*box_, "", {.at = box_->centre(), .size = 50})) {
    bar_->setPosition(box_->centre());
    setGauge(BoxGauge::empty(fillSeconds()), fillSeconds());
}

int DropBox::fillSeconds() const {
    // At least 1, so that a speed of 0 or less cannot give an empty fill time.
    return std::max(1, getSpeedOfBoxProgress(lot_.stage()));
}

// The shown figure is separate from the gauge: the head start shows 8 with secondsLeft at 3, and
// the next tick writes the gauge's own count.
void DropBox::setGauge(BoxGauge gauge, int shownSeconds) {
    gauge_ = gauge;
    bar_->setPercentage(gauge_.percent);
    // Black after "Full" until the first step down.
    countdown_->setText(std::to_string(shownSeconds));
}

void DropBox::giveHeadStart() {
    setGauge({.percent = 80, .nextMark = 80, .secondsLeft = 3}, 8);
}

void DropBox::increaseBoxProgress() {
    // Past this step of the tutorial the box stands still, neither filling nor delivering.
    if (globals.IsWalkThroughHint && getWalkThroughHintStep() > lesson::kWaitForBox) return;
    if (!gauge_.isFull()) {
        fill();
    } else if (globals.IsWalkThroughHint) {
        lessons_.boxIsFull();
    } else {
        deliver();
    }
}

void DropBox::fill() {
    const bool ticked = gauge_.fill(fillSeconds());
    bar_->setPercentage(gauge_.percent);
    if (!ticked) return;

    const bool done = gauge_.secondsLeft <= 0;
    countdown_->setText(done ? "Full" : std::to_string(gauge_.secondsLeft));
    countdown_->setTextColor(done ? kBlack : kWhite);
}

void DropBox::deliver() {
    ParkingBlock* block = blocks_.pickFree();
    // The gauge stays full, so each later frame asks again and the car comes once a block is free;
    // nothing is counted until then.
    if (!block) return;
    setTotalBoxPowerBoosterUsed(lot_.stage());
    DC_setTotalBoxBooster(lot_.stage());
    boxFallEffect(*block);
}

void DropBox::boxFallEffect(ParkingBlock& block, int boxPicture) {
    setGauge(BoxGauge::empty(fillSeconds()), fillSeconds());
    const int level = getStageCarOpenInBox(lot_.stage());
    // Saves the car before it flies, so the block no longer counts as free and cannot be given a
    // second car during the flight.
    block.await(level, boxPicture);

    const auto land = [this, &block, level] {
        audio().playEffect("car come on track.mp3");
        block.park(level);
        lessons_.carArrived(block);
    };
    // Needs await to have run, which gives the block the picture that is copied here.
    Sprite* flyer = createSprite(lot_, block.carPicture(), position(), lot_order::kBoxCar);
    flyer->setScale(1.5f);
    flyer->run(sequence(together(jumpTo(kFlightSeconds, block.home(), 50), scaleTo(kFlightSeconds, 1)),
                        call(land), removeSelf()));
}

}  // namespace fennimore
