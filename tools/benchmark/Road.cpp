/*
 * Drives the game through a fixed list of screens and times every frame on the way. Each step
 * names its stretch first, then taps or waits, and most stretches end with a check that the
 * expected picture is there. Every frame goes through one function, which times it and files it
 * under the current stretch. The report at the end is drawn from those records.
 */
#include "Road.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Timings.h"
#include "core/SplashScreen.h"
#include "driver/Driver.h"
#include "driver/ScreenTree.h"
#include "engine/EngineWork.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr Vec2 kPlay{512, 563};
constexpr double kTargetMs = 33;

/// Each frame is timed as a player waits for it: its input and steps, its drawing, and the GL work
/// finished, as a swap would have it.
class Road {
public:
    Road() {
        wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 10});
        rng().seed(1);
        game_.draw();  // opens the context, as the window is open before the launch
        game_.launch();
        game_.draw();
        // Finishes the launch's GL work here, so that it is not charged to the first timed frame.
        glFinish();
    }

    // Only sets the label for the frames that follow, so it has to come before their taps and
    // waits.
    void enter(std::string stretch) { stretch_ = std::move(stretch); }

    void wait(double seconds) {
        // Sixty frames make a second: a wait of 4 is 240 frames.
        for (auto frames = std::llround(seconds * 60); frames > 0; --frames) frame([this] { game_.frame(); });
    }
    // Press and release fall in two frames, each of them timed.
    void tap(Vec2 point) {
        frame([&] { game_.down(point); });
        frame([&] { game_.up(point); });
    }
    void back() {
        frame([this] { game_.back(); });
    }
    /// A road that missed a turn would time the wrong screens.
    void reached(std::string_view picture) const {
        if (!shows(picture)) throw std::runtime_error(fmt::format("{}: {} is not shown", stretch_, picture));
    }

    // Needs at least one recorded frame, since the longest is read without asking whether there is
    // one.
    void print() {
        const auto longest = std::ranges::max_element(frames_, {}, &Frame::milliseconds);
        Timings all;
        for (const Frame& frame : frames_) all.add(frame.milliseconds);
        fmt::print("| {:52} | {:6.1f} ms | {:3.0f} ms |\n",
                   fmt::format("longest frame on the main road ({})", longest->stretch),
                   longest->milliseconds, kTargetMs);
        fmt::print("| {:52} | {:6.2f} ms |        |\n", "its frames' median", all.median());
        fmt::print("| {:52} | {:6.2f} ms |        |\n", "its frames' 99th percentile", all.percentile(99));
        for (const Frame& frame : frames_) {
            // The slow frames go to the error stream, so the table on standard output can be used
            // as it is.
            if (frame.milliseconds >= kTargetMs) {
                fmt::print(stderr, "over {:.0f} ms: {:.1f} ms, {}{}\n", kTargetMs, frame.milliseconds,
                           frame.stretch, frame.work);
            }
        }
    }

private:
    struct Frame {
        double milliseconds;
        std::string stretch;
        std::string work;  // what ran long in it
    };

    // Only the steps, the drawing and the finish are inside the timing; the notes are put together
    // afterwards. Frames are numbered from 1 within their stretch, so a slow one reads like
    // "title, frame 12".
    void frame(const auto& steps) {
        const double milliseconds = millisecondsOf([&] {
            steps();
            game_.draw();
            glFinish();
        });
        std::string work;
        for (const auto& [what, milliseconds] : work_.takeLong())
            work += fmt::format("; {} {:.1f}", what, milliseconds);
        frames_.push_back({milliseconds, fmt::format("{}, frame {}", stretch_, ++framesOfStretch_[stretch_]),
                           std::move(work)});
    }

    // Declared before the game, so it exists while the game is built and outlives it.
    NamedWork::Listener work_;
    Driver game_;
    std::string stretch_;
    std::map<std::string, int> framesOfStretch_;
    std::vector<Frame> frames_;
};

}  // namespace

void measureRoad() {
    Road road;
    road.enter("splash");
    // Half a second more than the splash takes, so that the title has its own stretch.
    road.wait(SplashScreen::kSeconds + 0.5);
    road.enter("title");
    road.wait(5);
    road.reached("Ms_Play.png");
    road.enter("Play");
    road.tap(kPlay);
    road.wait(4);
    road.reached("CommonScore_Panel_CarPlus.png");
    road.enter("shop opening");
    // The button is looked up on screen, so the tap follows it if the layout moves.
    road.tap(shown("CommonScore_Panel_CarPlus.png").centre());
    road.wait(2);
    road.reached("GiftShopClose.png");
    // The back key leaves the shop open: only its close button shuts it.
    road.enter("shop closing");
    road.tap(shown("GiftShopClose.png").centre());
    road.wait(2);
    road.enter("back to the title");
    road.back();
    road.wait(5);
    road.reached("Ms_Play.png");
    road.enter("Play again");
    road.tap(kPlay);
    road.wait(4);
    road.reached("CommonScore_Panel_CarPlus.png");
    road.print();
}

}  // namespace fennimore
