/*
 * Tests the desktop side of the engine: which addresses reach the system's opener, how many game
 * steps a monitor's refreshes give, and how SDL events become touches, keys and changes between
 * foreground and background. The loop tests push made-up events into SDL's own queue, take one
 * turn of the loop, and compare what a listening scene wrote down. The window is offscreen and
 * deliberately stretched, so that a mistake in either axis shows in the coordinates.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "driver/TempFolder.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/desktop/DesktopShell.h"
#include "engine/platform/Mailbox.h"
#include "engine/platform/RecordingShell.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "support/Eventually.h"

namespace fennimore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(OpenUrl, TakesOnlyWebAndMarketAddresses) {
    RecordingShell recorder;
    // Among these are a scheme with nothing behind it, one that only begins like http, an option,
    // and addresses with a blank or a line break inside or in front.
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "--help", " http://a",
                            "http://a --new-window", "http://a\nb", "httpx://a", "example.org"}) {
        EXPECT_FALSE(shell().openUrl(url)) << url;
    }
    const std::vector<std::string> good{"http://a", "HTTPS://a/b?c=d&e", "market://details?id=a"};
    for (const auto& url : good) EXPECT_TRUE(shell().openUrl(url)) << url;
    // Compares the whole list in order, so an address refused above but passed on all the same
    // would show here.
    EXPECT_EQ(recorder.takeUrls(), good);
}

TEST(OpenUrl, ReachesTheOpenerAsOneUntouchedArgument) {
    const TempFolder folder;
    // Copied into a string, because the pointer from getenv may not outlive the setenv below.
    const std::string path = getenv("PATH");
    setenv("PATH", folder.path().c_str(), 1);
    DesktopShell desktop;
    // The only folder on the path is empty, so there is no opener to start.
    EXPECT_FALSE(desktop.openUrl("https://a"));

    folder.write("xdg-open", "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.got\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    EXPECT_TRUE(desktop.openUrl("https://a/$(id);`id`'\"&*"));
    setenv("PATH", path.c_str(), 1);
    // The opener runs on its own after openUrl has returned, so its file may come late.
    ASSERT_TRUE(eventually([&] { return !folder.read("xdg-open.got").empty(); }));
    EXPECT_EQ(folder.read("xdg-open.got"), "[https://a/$(id);`id`'\"&*]");
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyMonitorButNeverRaces) {
    for (const int hertz : {24, 50, 60, 75, 144}) {
        FramePacer pacer({});
        int steps = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh) {
            // Comes to refresh / hertz seconds: at 60 hertz the first refresh is at 1/60 second
            // and the 600th at 10 seconds. Ten seconds must give 600 steps at any rate, with one
            // to spare for rounding.
            steps += pacer.takeSteps(FramePacer::Time(1s) + (refresh - hertz) * 1'000'000'000ns / hertz);
        }
        EXPECT_NEAR(steps, 600, 1) << hertz;
        // After a long standstill the steps are capped and the rest is dropped: asking again at
        // the same time gives none.
        EXPECT_EQ(pacer.takeSteps(FramePacer::Time(1h)), FramePacer::kMostStepsAtOnce);
        EXPECT_EQ(pacer.takeSteps(FramePacer::Time(1h)), 0);
    }
}

class DesktopLoopTest : public testing::Test {
protected:
    struct Listener : Scene {
        explicit Listener(std::vector<std::string>& heard) : heard(heard) {
            setTouchEnabled(true);
            setKeysEnabled(true);
        }
        // The comma operator makes the note first and then returns true, which claims the touch.
        bool onTouchesBegan(const Touch& touch) override { return note("down", touch), true; }
        void onTouchesMoved(const Touch& touch) override { note("move", touch); }
        void onTouchesEnded(const Touch& touch) override { note("up", touch); }
        void onTouchesCancelled(const Touch&) override { heard.push_back("cancel"); }
        void onKeyReleased() override { heard.push_back("back"); }
        void note(const char* what, const Touch& touch) {
            heard.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch.location.x, touch.location.y));
        }
        std::vector<std::string>& heard;
    };

    void SetUp() override {
        SDL_SetWindowSize(window.handle(), 320, 284);  // a pixel is 2 points wide and 4 high
        scenes().replace(std::make_unique<Listener>(heard));
        loop.turn();
    }

    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y, Uint32 held) {
        return {.motion = {.type = SDL_MOUSEMOTION, .state = held, .x = x, .y = y}};
    }
    static SDL_Event escape(Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}};
    }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    /// Gives what the game heard of them.
    std::vector<std::string> send(std::vector<SDL_Event> events) {
        // Adds straight to the queue; the two zeros would be a range of types, which SDL ignores
        // when adding.
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        going = loop.turn();
        // Hands over the notes and leaves the list empty, so each call gives what was heard since
        // the last.
        return std::exchange(heard, {});
    }

    // First of the members and so destroyed last: the scene and the loop's callbacks write to it.
    std::vector<std::string> heard;
    bool going = true;
    TempFolder folder;
    Window window{Window::Kind::Offscreen, "test"};
    Engine engine{{.assetRoot = FENNIMORE_ASSETS, .saveFile = folder / "save.db"},
                  std::make_unique<RecordingAudio>(),
                  std::make_unique<DesktopShell>()};
    // Holds because the engine above was given a DesktopShell, and needs the engine to be built
    // first. The loop comes last, as it refers to the other three.
    DesktopShell& desktop = static_cast<DesktopShell&>(shell());
    DesktopLoop loop{window,
                     engine,
                     desktop,
                     {.enterBackground = [this] { heard.push_back("background"); },
                      .enterForeground = [this] { heard.push_back("foreground"); }}};
};

TEST_F(DesktopLoopTest, TheLeftButtonIsTheFingerAndEscapeTheBackKey) {
    // A pixel counts by its centre, and y turns to grow upwards: (0, 0) gives 0.5 * 2 = 1 and 1136
    // - 0.5 * 4 = 1134. The right button, a motion with no button held and a repeated escape are
    // not heard.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 0, 0), motion(10, 10, SDL_BUTTON_LMASK),
                      button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                      button(SDL_MOUSEBUTTONUP, 319, 283), motion(20, 20, 0), escape(), escape(1)}),
                ElementsAre("down 1 1134", "move 21 1094", "up 639 2", "back"));
    EXPECT_TRUE(going);
    send({{.type = SDL_QUIT}});
    EXPECT_FALSE(going);
}

TEST_F(DesktopLoopTest, MinimisingLiftsTheFingerAndGoesToTheBackgroundOnce) {
    // The first restore follows no minimising and must do nothing. The second minimising is
    // ignored as well, and the last two events together bring the game back once.
    EXPECT_THAT(send({windowEvent(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONDOWN, 0, 0),
                      windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                      windowEvent(SDL_WINDOWEVENT_MAXIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)}),
                ElementsAre("down 1 1134", "cancel", "background", "foreground"));
}

TEST_F(DesktopLoopTest, APausedGameStillGetsItsMail) {
    scenes().pause();
    mainThread().post([] { scenes().quit(); });
    EXPECT_FALSE(loop.turn());
}

TEST_F(DesktopLoopTest, MessagesTakeTheInputInTurnWhileTheGameGoesOn) {
    shell().showMessage("first", "title");
    shell().showMessage("second", " ");
    scenes().running()->scheduleOnce("tick", 0, [this] { heard.push_back("tick"); });
    // The game's clock goes on and its tick is heard, but the touch and the key go to the message.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 0, 0), button(SDL_MOUSEBUTTONUP, 0, 0), escape()}),
                ElementsAre("tick"));

    // Three events have closed one message at most, so the second is now up.
    ASSERT_TRUE(desktop.overlay());
    // In window pixels: with 2 and 4 points a pixel, their centre is the point (321, 530).
    constexpr int kOkX = 160, kOkY = 151;
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, kOkX, kOkY), button(SDL_MOUSEBUTTONUP, kOkX, kOkY)}),
                IsEmpty());
    EXPECT_THAT(send({escape()}), ElementsAre("back"));
}

}  // namespace
}  // namespace fennimore
