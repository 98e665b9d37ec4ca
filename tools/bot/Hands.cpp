/*
 * Plays each gesture as single touch events, one frame apart, and counts the frames so that play
 * time can be told without a clock. A tap, drag or fling ends in lift, which rests. Resting also
 * empties the recorded sounds and host calls, so a request for a video surfaces there as an
 * exception.
 */
#include "bot/Hands.h"

#include "engine/scene/Scheduler.h"

namespace fennimore {
namespace {

constexpr double kSecondsBetweenGestures = 0.7;
constexpr int kFramesPerStroke = 15;
constexpr int kFramesToStop = 9;

}  // namespace

void Hands::tap(Vec2 point) {
    game_.down(point);
    ++frames_;
    lift(point);
}

void Hands::drag(Vec2 from, Vec2 to) {
    stroke(from, to, kFramesToStop);
}

void Hands::fling(Vec2 from, Vec2 to) {
    stroke(from, to, 0);
}

void Hands::stroke(Vec2 from, Vec2 to, int framesHeld) {
    game_.down(from);
    for (int frame = 1; frame <= kFramesPerStroke; ++frame)
        game_.move(mix(from, to, static_cast<float>(frame) / kFramesPerStroke));
    for (int frame = 0; frame < framesHeld; ++frame) game_.frame();
    // The driver runs one frame after each touch event: one for down, one for each move. The
    // release is counted in lift.
    frames_ += 1 + kFramesPerStroke + framesHeld;
    lift(to);
}

void Hands::lift(Vec2 point) {
    game_.up(point);
    ++frames_;
    ++gestures_;
    rest(kSecondsBetweenGestures);
}

void Hands::rest(double seconds) {
    game_.wait(seconds);
    // Rounded as in Driver::wait, so the count matches the frames that ran.
    frames_ += std::lround(seconds * kFramesPerSecond);

    // Taking the recordings also keeps them from growing through days of play.
    game_.sound().takePlayed();
    for (const std::string& call : game_.host().takeCalls()) {
        if (call == "showVideoAd") throw std::runtime_error("the bot asked for a video");
    }
}

double Hands::secondsPlayed() const {
    return static_cast<double>(frames_) / kFramesPerSecond;
}

}  // namespace fennimore
