/*
 * Puts the engine, the desktop loop and the app together for a measurement, then resets the clock,
 * the dice and the globals so that each run starts alike. Taps go in as SDL mouse events, and so
 * take the loop's own way to the game.
 */
#include "LoopGame.h"

#include "app/Scenes.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "engine/audio/MixerAudio.h"
#include "engine/desktop/DesktopShell.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace fennimore {

LoopGame::LoopGame(Window::Kind kind, LoopClock clock)
    : window_(kind, AppDelegate::kViewName, AppDelegate::glContextAttributes()),
      engine_(
          {.title = AppDelegate::kViewName, .assetRoot = FENNIMORE_ASSETS, .saveFile = folder_ / "save.db"},
          std::make_unique<MixerAudio>(), std::make_unique<DesktopShell>()),
      loop_(window_, engine_, static_cast<DesktopShell&>(shell()),
            {.enterBackground = [] {}, .enterForeground = [] {}}, std::move(clock)) {
    wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 10});  // from now on it follows the steps
    rng().seed(1);
    // What a new process would start with.
    globals = {};
    settings() = Settings::load();
    installScenes();
}

// Design points count y from below, SDL from above: a quarter up an 800 pixel window becomes (1 -
// 0.25) * 800 = 600.
void LoopGame::push(Uint32 type, Vec2 point) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    SDL_Event event{
        .button = {.type = type,
                   .button = SDL_BUTTON_LEFT,
                   .x = static_cast<int>(point.x / kWindow.width * static_cast<float>(width)),
                   .y = static_cast<int>((1 - point.y / kWindow.height) * static_cast<float>(height))}};
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

}  // namespace fennimore
