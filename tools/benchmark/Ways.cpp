// The ways between screens as a player sees them: the desktop game's own loop in a window on a virtual
// display of its own, at the pace of the real clock, with the frame log off and the music playing into
// nothing. A frame counts from the one shown before it, as the frame log counts it, so that the wait for
// the pacer's next turn after a long frame is counted too.
#include "Ways.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BusyGame.h"
#include "LoopGame.h"
#include "Timings.h"
#include "core/Globals.h"
#include "core/SplashScreen.h"
#include "driver/ScreenTree.h"
#include "engine/EngineWork.h"

namespace fennimore {
namespace {

constexpr double kTargetMs = 33;
constexpr Vec2 kPlay{512, 563};
constexpr Vec2 kNextStageTab{608, 568};
constexpr Vec2 kPreviousStageTab{32, 568};
/// The title takes no touch for its first five seconds.
constexpr double kTitleSeconds = 6;
constexpr double kLotSeconds = 4;

constexpr std::string_view kPlayWay = "Play";
constexpr std::string_view kBackWay = "back to the title";
constexpr std::string_view kForwardSwitch = "stage 1 to 2";
constexpr std::string_view kBackwardSwitch = "stage 2 to 1";

/// Xvfb, as tall as a window of the design size, made the display that windows open on.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
        std::vector<std::string> words{"Xvfb", "-displayfd", std::to_string(ends[1]), "-noreset", "-screen",
                                       "0",    "640x1280x24"};
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const int error = posix_spawnp(&id_, "Xvfb", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);

        // Xvfb writes its number once it takes clients, and the pipe ends if it never does.
        std::string number;
        for (char c = 0; error == 0 && read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ends[0]);
        if (error != 0 || number.empty()) {
            stop();
            throw std::runtime_error("window: Xvfb does not start (is it installed?)");
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    }
    ~VirtualDisplay() { stop(); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    void stop() const {
        if (id_ <= 0) return;
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    pid_t id_ = 0;
};

/// What a way does, how long it is played, and the picture and stage that it must reach.
struct Way {
    std::string_view name;
    void (*take)(class WindowGame& game);
    double seconds;
    std::string_view arrival;
    int stage;
};

class WindowGame : public LoopGame {
public:
    WindowGame()
        : LoopGame(Window::Kind::Desktop, {.sleepUntil = [this](FramePacer::Time time) {
                       std::this_thread::sleep_until(time);
                       woke_ = std::chrono::steady_clock::now();
                   }}) {
        turn();  // the renderer starts before the launch, as in the game
        if (!launch()) throw std::runtime_error("window: the launch failed");
    }

    void play(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) turn();
    }

    void take(const Way& way) {
        stretch_ = way.name;
        framesOfStretch_ = 0;
        way.take(*this);
        play(way.seconds);
        // A run that missed a turn would time the wrong screens.
        if (!shows(way.arrival) || globals.WhichStageSelected != way.stage) {
            throw std::runtime_error(
                fmt::format("window, {}: {} of stage {} is not shown", way.name, way.arrival, way.stage));
        }
    }

    /// Down and up in turns of their own, as a mouse's click comes.
    void tap(Vec2 point) {
        push(SDL_MOUSEBUTTONDOWN, point);
        turn();
        push(SDL_MOUSEBUTTONUP, point);
        turn();
    }

    void back() {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
        SDL_PushEvent(&event);
        turn();
    }

    void print(const std::vector<std::string_view>& ways) const {
        for (const std::string_view way : ways) {
            double longest = 0;
            for (const Frame& frame : frames_) {
                if (frame.stretch == way) longest = std::max(longest, frame.milliseconds);
            }
            fmt::print("| {:52} | {:6.1f} ms | {:3.0f} ms |\n",
                       fmt::format("longest frame in the window: {}", way), longest, kTargetMs);
        }
        Timings all;
        for (const Frame& frame : frames_) {
            if (frame.stretch != kSplash) all.add(frame.milliseconds);
        }
        fmt::print("| {:52} | {:6.2f} ms |        |\n", "the window's frames after the splash, median",
                   all.median());
        fmt::print("| {:52} | {:6.2f} ms |        |\n",
                   "the window's frames after the splash, 99th percentile", all.percentile(99));
        for (const Frame& frame : frames_) {
            if (frame.stretch != kSplash && frame.milliseconds >= kTargetMs) {
                fmt::print(stderr, "window, over {:.0f} ms: {:.1f} ms ({:.1f} of its own), {}, frame {}{}\n",
                           kTargetMs, frame.milliseconds, frame.ownMilliseconds, frame.stretch, frame.number,
                           frame.work);
            }
        }
    }

private:
    static constexpr std::string_view kSplash = "splash";

    struct Frame {
        double milliseconds;     // since the last frame shown
        double ownMilliseconds;  // since the pacer let the turn begin
        std::string stretch;
        int number;
        std::string work;  // what ran long in it
    };

    void turn() {
        if (!loop_.turn()) throw std::runtime_error("window: the game ended");
        host_.takeCalls();
        const auto now = std::chrono::steady_clock::now();
        std::string work;
        for (const auto& [what, milliseconds] : listener_.takeLong())
            work += fmt::format("; {} {:.1f}", what, milliseconds);
        const auto since = [&now](auto then) {
            return std::chrono::duration<double, std::milli>(now - then).count();
        };
        if (shown_) {
            frames_.push_back({since(*shown_), since(woke_), stretch_, ++framesOfStretch_, std::move(work)});
        }
        shown_ = now;
    }

    std::chrono::steady_clock::time_point woke_;
    NamedWork::Listener listener_;  // made after the loop's, so that it hears all
    std::string stretch_{kSplash};
    int framesOfStretch_ = 0;
    std::optional<std::chrono::steady_clock::time_point> shown_;
    std::vector<Frame> frames_;
};

void tapPlay(WindowGame& game) {
    game.tap(kPlay);
}

void back(WindowGame& game) {
    game.back();
}

constexpr std::string_view kTitle = "Ms_Play.png";
constexpr std::string_view kLot = "CommonScore_Panel_CarPlus.png";
constexpr std::string_view kShopClose = "GiftShopClose.png";

constexpr std::array kWays{
    Way{kPlayWay, tapPlay, kLotSeconds, kLot, 1},
    // What the shop shows first may push the title's backdrop out of the cache.
    Way{"the shop", [](WindowGame& game) { game.tap(shown(kLot).centre()); }, 2, kShopClose, 1},
    Way{"the shop", [](WindowGame& game) { game.tap(shown(kShopClose).centre()); }, 2, kLot, 1},
    Way{kBackWay, back, kTitleSeconds, kTitle, 1},
    Way{kPlayWay, tapPlay, kLotSeconds, kLot, 1},
    Way{kForwardSwitch, [](WindowGame& game) { game.tap(kNextStageTab); }, kLotSeconds, kLot, 2},
    Way{kBackwardSwitch, [](WindowGame& game) { game.tap(kPreviousStageTab); }, kLotSeconds, kLot, 1},
    // Once more, now that the other stage's pictures have come and gone.
    Way{kBackWay, back, kTitleSeconds, kTitle, 1},
};

}  // namespace

void measureWays() {
    unsetenv("FENNIMORE_DEBUG");  // the frame log is off, as every player has it
    const VirtualDisplay display;
    WindowGame game;
    game.play(SplashScreen::kSeconds + 0.5);
    game.take({"the title", [](WindowGame&) {}, kTitleSeconds, kTitle, 1});
    stageBusyLot(2);
    for (const Way& way : kWays) game.take(way);
    game.print({kBackWay, kForwardSwitch, kBackwardSwitch, kPlayWay});
}

}  // namespace fennimore
