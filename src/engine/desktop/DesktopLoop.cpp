/*
 * Runs the game one turn at a time: wait for the next step, take the input, step the engine, and
 * draw if the window is out of date. Input and window events mark the picture stale or go to the
 * engine as touches and the back key, unless a message box takes them first. Steps go on without
 * drawing while the window is minimised, and the picture then stays stale until it is back.
 */
#include "engine/desktop/DesktopLoop.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "engine/desktop/DesktopShell.h"
#include "engine/render/Window.h"

namespace fennimore {
namespace {

/// How often a paused game looks for mail.
constexpr int kPausedSleepMs = 100;

}  // namespace

DesktopLoop::DesktopLoop(Window& window, Engine& engine, DesktopShell& shell, Lifecycle lifecycle,
                         LoopClock clock)
    : window_(window),
      engine_(engine),
      shell_(shell),
      lifecycle_(std::move(lifecycle)),
      clock_(std::move(clock)),
      pacer_(clock_.now()),
      log_(std::getenv("FENNIMORE_DEBUG") != nullptr) {
    // The click that brings the window to the front counts as a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_EnableScreenSaver();
    SDL_StopTextInput();
    // Acts on the current GL context, so the window must have made one before.
    SDL_GL_SetSwapInterval(1);
}

bool DesktopLoop::turn() {
    const int frames = wait();
    log_.begin(clock_.now());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    log_.ended(FrameLog::Part::Input, clock_.now());

    const Node* message = shell_.overlay();
    // Asked before the steps, so that a step which pauses the game is still drawn. While paused,
    // only a window event or a change of message calls for drawing.
    stale_ |= !engine_.paused();
    for (int frame = 0; frame < frames && !engine_.quitRequested(); ++frame, ++steps_) engine_.frame();
    stale_ |= shell_.overlay() != message;
    log_.ended(FrameLog::Part::Steps, clock_.now());

    if (stale_ && !minimised_) draw();
    return !closed_ && !engine_.quitRequested();
}

int DesktopLoop::wait() {
    if (engine_.paused()) {
        // With no event to fill, SDL leaves it in the queue for `turn` to poll. The pacer then
        // starts afresh, so that it does not count from before the wait.
        SDL_WaitEventTimeout(nullptr, kPausedSleepMs);
        pacer_ = FramePacer(clock_.now());
        log_.rest();
    }
    clock_.sleepUntil(pacer_.nextStep());
    return pacer_.takeSteps(clock_.now());
}

void DesktopLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                finger(TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                finger(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                finger(TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) backKey();
            break;
    }
}

void DesktopLoop::handle(const SDL_WindowEvent& event) {
    stale_ = true;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
    }
}

void DesktopLoop::setMinimised(bool minimised) {
    // Repeated events stop here, as does maximising a window that was not minimised, so the two
    // lifecycle calls take turns.
    if (std::exchange(minimised_, minimised) == minimised) return;
    log_.rest();
    if (minimised) {
        engine_.touch(TouchPhase::Cancelled, {});
        lifecycle_.enterBackground();
    } else {
        lifecycle_.enterForeground();
    }
}

void DesktopLoop::finger(TouchPhase phase, int x, int y) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    // The middle of the pixel, as a share of the window, with y turned to point up: in a window
    // 600 high, y = 0 gives 1 - 0.5 / 600, just under the top.
    const Vec2 share{(x + 0.5) / width, (y + 0.5) / height};
    const Vec2 location{share.x * kWindow.width, (1 - share.y) * kWindow.height};

    // A message box takes every new touch; one that was under way runs to its end.
    const MessageBox* message = shell_.overlay();
    const bool onOk = message && message->isOnButton(location);
    // A press must both begin and end on the button to close the box; sliding onto it or off it
    // does not.
    if (phase == TouchPhase::Began) pressingOk_ = onOk;
    if (phase == TouchPhase::Ended && onOk && pressingOk_) backKey();
    if (phase != TouchPhase::Began || !message) engine_.touch(phase, location);
}

void DesktopLoop::backKey() {
    if (!shell_.overlay()) return engine_.backKey();
    shell_.dismissMessage();
    // The box changed outside the steps, where `turn` would not notice it.
    stale_ = true;
}

void DesktopLoop::draw() {
    const auto [width, height] = window_.drawableSize();
    engine_.draw(width, height);
    log_.ended(FrameLog::Part::Draw, clock_.now());
    window_.present();
    log_.ended(FrameLog::Part::Present, clock_.now());
    // The steps run since the last picture, which may be several, or none when only the window
    // changed.
    log_.shown(clock_.now(), std::exchange(steps_, 0));
    stale_ = false;
}

}  // namespace fennimore
