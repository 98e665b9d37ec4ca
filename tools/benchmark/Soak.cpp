// Hours of a game left idle in the lot, played as a player has it: through the desktop game's own loop,
// with the frame log off and the music playing through the mixer. The loop's clock never waits, but leaps
// to as many steps as one turn may take, so the hours pass on the game's clock in minutes.
#include "Soak.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "BusyGame.h"
#include "Memory.h"
#include "app/Scenes.h"
#include "core/Globals.h"
#include "core/Launch.h"
#include "core/Settings.h"
#include "core/state/State.h"
#include "driver/RecordingHost.h"
#include "driver/ScreenTree.h"
#include "driver/Staging.h"
#include "driver/TempFolder.h"
#include "engine/audio/MixerAudio.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/desktop/DesktopShell.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/render/Window.h"

namespace fennimore {
namespace {

constexpr int kHours = 8;
constexpr auto kWarmUp = std::chrono::minutes(10);
constexpr double kTargetMegabytes = 2;
/// Small, so that drawing costs little: what is drawn, and what it holds, is the same at any size.
constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr Vec2 kPlay{512, 563};

class Soak {
public:
    Soak()
        : engine_({.title = AppDelegate::kViewName,
                   .assetRoot = FENNIMORE_ASSETS,
                   .saveFile = folder_ / "save.db"},
                  std::make_unique<MixerAudio>(), std::make_unique<DesktopShell>()),
          loop_(window_, engine_, static_cast<DesktopShell&>(shell()),
                {.enterBackground = [] {}, .enterForeground = [] {}},
                {.now = [this] { return now_; },
                 .sleepUntil =
                     [this](FramePacer::Time next) {
                         now_ = std::max(now_, next + (FramePacer::kMostStepsAtOnce - 1) * FramePacer::kStep);
                     }}) {
        SDL_SetWindowSize(window_.handle(), kWidth, kHeight);
        wallClock().set(
            {.year = 2026, .month = 3, .day = 14, .hour = 10});  // from now on it follows the steps
        rng().seed(1);
        // What a new process would start with.
        globals = {};
        settings() = Settings::load();
        installScenes();
    }

    void play(std::chrono::nanoseconds time) {
        for (const auto end = now_ + time; now_ < end;) {
            if (!loop_.turn()) throw std::runtime_error("the game ended");
            // A window's swap has the GL work done; an offscreen one's leaves it queued, and the queue grows.
            glFinish();
            host_.takeCalls();  // what the driver's host notes is not the game's memory
        }
    }

    /// Until `picture` shows, within a minute of the game's.
    void playUntilShown(std::string_view picture) {
        for (int second = 0; !shows(picture); ++second) {
            if (second == 60) throw std::runtime_error(fmt::format("soak: {} is not shown", picture));
            play(std::chrono::seconds(1));
        }
    }

    void tap(Vec2 point) {
        const int x = static_cast<int>(point.x / kWindow.width * kWidth);
        const int y = static_cast<int>((1 - point.y / kWindow.height) * kHeight);
        std::vector<SDL_Event> events{
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}},
            {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = x, .y = y}}};
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        play(std::chrono::seconds(1));
    }

    AppDelegate& app() { return app_; }

private:
    TempFolder folder_;
    Window window_{Window::Kind::Offscreen, AppDelegate::kViewName, AppDelegate::glContextAttributes()};
    Engine engine_;
    FramePacer::Time now_{};
    DesktopLoop loop_;
    RecordingHost host_;
    AppDelegate app_;
};

}  // namespace

void measureSoak() {
    unsetenv("FENNIMORE_DEBUG");  // the frame log is off, as every player has it
    Soak soak;
    soak.play(std::chrono::seconds(1));
    if (!soak.app().launch()) throw std::runtime_error("soak: the launch failed");
    soak.play(std::chrono::seconds(20));  // the splash, and the title until its buttons have come in
    soak.playUntilShown("Ms_Play.png");
    // Cars on every lane, earning, and a lot full of them.
    stageBusyLot();
    soak.tap(kPlay);
    soak.playUntilShown("CommonScore_Panel_CarPlus.png");
    soak.play(kWarmUp);

    const double start = megabytes("VmRSS:");
    std::string hourly;
    double last = start;
    for (int hour = 1; hour <= kHours; ++hour) {
        soak.play(std::chrono::hours(1));
        if (!shows("CommonScore_Panel_CarPlus.png")) throw std::runtime_error("soak: the lot is gone");
        const double now = megabytes("VmRSS:");
        hourly += fmt::format(" {:+.1f}", now - last);
        last = now;
    }
    fmt::print("| {:52} | {:6.1f} MB | {:3.0f} MB |\n",
               fmt::format("growth over {} hours idle in the lot, game's loop", kHours), last - start,
               kTargetMegabytes);
    fmt::print("| {:52} | {:>9} |        |\n", fmt::format("its growth hour by hour (MB):{}", hourly), "");
}

}  // namespace fennimore
