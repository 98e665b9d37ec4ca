/*
 * Counts the seconds it is told of and shows itself once there are enough.
 */
#include "parking/ReminderMark.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

ReminderMark::ReminderMark(Vec2 position, int patienceSeconds)
    : Sprite(framePicture("Common_ExclamationMark.png")), patienceSeconds_(patienceSeconds) {
    setPosition(position);
    setVisible(false);
    ScaleInOutEffect(this);
}

void ReminderMark::countIdleSecond() {
    // Counts before comparing, so with a patience of 5 the fifth call shows the mark.
    if (++idleSeconds_ >= patienceSeconds_) setVisible(true);
}

void ReminderMark::dismiss() {
    setVisible(false);
    restartWait();
}

}  // namespace fennimore
