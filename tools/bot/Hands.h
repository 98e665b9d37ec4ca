// The bot's only way to change the game: one finger, at a person's pace.
#pragma once

#include "driver/Driver.h"

namespace fennimore {

class Hands {
public:
    explicit Hands(Driver& game) : game_(game) {}

    // Each gesture ends with the pause that a person needs to find the next thing to touch.
    void tap(Vec2 point);
    /// Stops before it lets go.
    void drag(Vec2 from, Vec2 to);
    /// Lets go at speed, so that a list glides on.
    void fling(Vec2 from, Vec2 to);
    /// Throws when the game has been asked for a video.
    void rest(double seconds);

    double secondsPlayed() const;
    long gestures() const { return gestures_; }

private:
    void stroke(Vec2 from, Vec2 to, int framesHeld);
    void lift(Vec2 point);

    Driver& game_;
    long frames_ = 0;
    long gestures_ = 0;
};

}  // namespace fennimore
