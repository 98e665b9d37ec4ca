// The pulsing "!" that appears on a button the player has left alone for a while.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class ReminderMark : public Sprite {
public:
    /// Hidden, until that many seconds have been counted.
    ReminderMark(Vec2 position, int patienceSeconds);

    void countIdleSecond();
    /// A mark that already shows stays.
    void restartWait() { idleSeconds_ = 0; }
    /// The button has been used.
    void dismiss();

private:
    int patienceSeconds_;
    int idleSeconds_ = 0;
};

}  // namespace fennimore
