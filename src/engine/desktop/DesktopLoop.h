// The main loop in a desktop window: the mouse is the finger, Escape the back key, and minimising is
// going to the background.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"
#include "engine/desktop/FrameLog.h"
#include "engine/desktop/FramePacer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace fennimore {

class DesktopShell;
class Window;

/// Where a loop's time comes from: the steady clock, and sleeping on it. A soak runs it faster.
struct LoopClock {
    std::function<FramePacer::Time()> now = [] { return std::chrono::steady_clock::now(); };
    std::function<void(FramePacer::Time)> sleepUntil = [](FramePacer::Time time) {
        std::this_thread::sleep_until(time);
    };
};

class DesktopLoop {
public:
    struct Lifecycle {
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
    };

    DesktopLoop(Window& window, Engine& engine, DesktopShell& shell, Lifecycle lifecycle,
                LoopClock clock = {});

    /// Waits until there is something to do, then takes the input, steps the game and draws it. False
    /// once the window has been closed or the game has asked to quit.
    bool turn();

private:
    /// Gives the number of frames to run.
    int wait();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);
    void finger(TouchPhase phase, int x, int y);
    void backKey();
    void draw();

    Window& window_;
    Engine& engine_;
    DesktopShell& shell_;
    Lifecycle lifecycle_;
    LoopClock clock_;
    FramePacer pacer_;
    FrameLog log_;
    int steps_ = 0;  // since the last frame shown
    bool minimised_ = false;
    bool closed_ = false;
    bool pressingOk_ = false;
    bool stale_ = true;  // the window does not show the game as it is
};

}  // namespace fennimore
