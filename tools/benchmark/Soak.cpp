// Hours of a game left idle in the lot, played as a player has it: through the desktop game's own loop,
// with the frame log off and the music playing through the mixer. The loop's clock never waits, but leaps
// to as many steps as one turn may take, so the hours pass on the game's clock in minutes.
#include "Soak.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "BusyGame.h"
#include "LoopGame.h"
#include "Memory.h"
#include "driver/ScreenTree.h"

namespace fennimore {
namespace {

constexpr int kHours = 8;
constexpr auto kWarmUp = std::chrono::minutes(10);
constexpr double kTargetMegabytes = 2;
/// Small, so that drawing costs little: what is drawn, and what it holds, is the same at any size.
constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr Vec2 kPlay{512, 563};

class Soak : public LoopGame {
public:
    Soak() : Soak(std::make_shared<FramePacer::Time>()) {}

    void play(std::chrono::nanoseconds time) {
        for (const auto end = *now_ + time; *now_ < end;) {
            if (!loop_.turn()) throw std::runtime_error("the game ended");
            // A window's swap has the GL work done; an offscreen one's leaves it queued, and the queue grows.
            glFinish();
            host_.takeCalls();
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
        push(SDL_MOUSEBUTTONDOWN, point);
        push(SDL_MOUSEBUTTONUP, point);
        play(std::chrono::seconds(1));
    }

private:
    /// The loop reads its clock as it is made, so the time is there before it.
    explicit Soak(std::shared_ptr<FramePacer::Time> now)
        : LoopGame(Window::Kind::Offscreen,
                   {.now = [now] { return *now; },
                    .sleepUntil =
                        [now](FramePacer::Time next) {
                            *now =
                                std::max(*now, next + (FramePacer::kMostStepsAtOnce - 1) * FramePacer::kStep);
                        }}),
          now_(std::move(now)) {
        SDL_SetWindowSize(window_.handle(), kWidth, kHeight);
    }

    std::shared_ptr<FramePacer::Time> now_;
};

}  // namespace

void measureSoak() {
    unsetenv("FENNIMORE_DEBUG");  // the frame log is off, as every player has it
    Soak soak;
    soak.play(std::chrono::seconds(1));
    if (!soak.launch()) throw std::runtime_error("soak: the launch failed");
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
