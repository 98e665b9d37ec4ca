// The product as a player gets it: libfennimore.so in the desktop host, in a window on a virtual display.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <link.h>

#include <ctime>
#include <iterator>

#include "core/state/Keys.h"
#include "core/state/Terms.h"
#include "engine/Geometry.h"
#include "engine/platform/SaveFile.h"
#include "engine/platform/Store.h"
#include "jni/Jvm.h"
#include "jni/Process.h"

namespace fennimore {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kLaunched = "DownloadAdsDataFromJson";
constexpr std::string_view kScreenOpened = "GoogleAnalyticsJni: called";

/// A library built with ASan loads only where ASan's runtime, and the C++ runtime it wraps, came first.
std::string sanitizerPreload() {
    std::string paths;
    const auto add = [](dl_phdr_info* library, size_t, void* paths) {
        const std::string path = library->dlpi_name;
        if (path.find("libasan") != path.npos) *static_cast<std::string*>(paths) = path + ":libstdc++.so.6";
        return 0;
    };
    dl_iterate_phdr(add, &paths);
    return paths;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

class LibraryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.prints("\n")) << xvfb.output();
        display = "DISPLAY=:" + std::to_string(std::stoi(xvfb.output()));
    }

    Process play(std::vector<std::string> arguments, const std::string& assets = FENNIMORE_ASSETS) {
        const std::string libraries = std::filesystem::path(FENNIMORE_LIBRARY).parent_path();
        arguments.insert(
            arguments.begin(),
            {"--unset=SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none", display, "SDL_AUDIODRIVER=dummy",
             "XDG_DATA_HOME=" + folder.path(), "FENNIMORE_DEBUG=1", timeZone,
             "LD_PRELOAD=" + sanitizerPreload(), std::string("ASAN_OPTIONS=") + kAsanOptionsForAJvm,
             FENNIMORE_JAVA, "-Xcheck:jni", "-Djava.library.path=" + libraries,
             "-Dfennimore.assets=" + assets, "-jar", FENNIMORE_HOST_JAR});
        return Process(arguments);
    }

    /// Gives the input again and again until the game has taken it.
    bool repeat(std::vector<std::string> input, auto taken) {
        input.insert(input.begin(), {display, "xdotool"});
        return eventually([&] { return Process(input).exitCode() != 0 || taken(); }) && taken();
    }

    static bool wentToBackground(const std::string& save) {
        return Store(save).get(Key<bool>("IsAppGoInBackground"));
    }

    TempFolder folder;
    // Tall enough for a window of the design size. Nothing but the display's number is printed.
    Process xvfb{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 640x1280x24 2>/dev/null"}};
    std::string display;
    /// One in which it is about noon, so that no test meets a new day.
    const std::string timeZone = fmt::format("TZ=NOON{}", std::time(nullptr) / 3600 % 24 - 12);
};

/// Plays with the mouse alone. It cannot see the window, so it repeats its gestures until the save shows
/// their effect.
class MouseTest : public LibraryTest {
protected:
    bool opensTheLot(Process& game) {
        if (!game.prints(kScreenOpened)) return false;
        const auto leftTheTitle = [&game] {
            const std::string log = game.output();
            return log.find(kScreenOpened) != log.rfind(kScreenOpened);
        };
        return repeat(words(moveTo({512, 563}) + "click 1 sleep 0.2"), leftTheTitle);
    }

    /// Cars wander along their three rows, so every place where one may be is dragged to the target.
    bool sweepCarsTo(Vec2 target, auto done) {
        std::string script;
        for (const float y : {790.f, 590.f, 390.f}) {
            for (float x = 90; x < 570; x += 65)
                script += moveTo({x, y}) + "mousedown 1 " + moveTo(target) + "mouseup 1 sleep 0.02 ";
        }
        // A sweep may catch the robot car, which opens the gift shop. This is its close button.
        return repeat(words(script + moveTo({578, 880}) + "click 1"), done);
    }

    int saved(const Key<int>& key) const {
        const SaveFile::Values values = SaveFile(save).read();
        const auto found = values.find(std::string(key.name()));
        return found == values.end() ? 0 : decodeValue<int>(found->second);
    }

    bool hasCarOfLevel(int level) const {
        for (int block = 1; block <= kParkingBlockCount; ++block) {
            if (saved(keys::carInBlock(block, 1)) == level) return true;
        }
        return false;
    }

    const std::string save = folder / "save.db";

private:
    /// The window stands in the middle of the display.
    static std::string moveTo(Vec2 point) {
        return fmt::format("mousemove {} {} ", point.x, (1280 + kWindow.height) / 2 - point.y);
    }
};

TEST(LibraryExports, AreTheJniFunctionsAndNothingElse) {
    Process nm({"nm", "--dynamic", "--defined-only", "--just-symbols", FENNIMORE_LIBRARY});
    ASSERT_EQ(nm.exitCode(), 0) << nm.output();
    const std::vector<std::string> symbols = words(nm.output());
    EXPECT_THAT(symbols, testing::Each(testing::MatchesRegex("JNI_OnLoad|Java_fennimore_host_.*")));
    EXPECT_THAT(symbols, testing::Contains(HasSubstr("_AndroidJNI_")).Times(25));
}

TEST_F(LibraryTest, EverySignalSavesFirst) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string save = folder / (std::to_string(signal) + ".db");
        Process game = play({"--save", save});
        ASSERT_TRUE(game.prints(kLaunched)) << game.output();
        game.signal(signal);
        EXPECT_EQ(game.exitCode(), 128 + signal) << game.output();
        EXPECT_TRUE(wentToBackground(save)) << signal;
    }
}

TEST_F(LibraryTest, LosingTheDisplaySavesFirst) {
    Process game = play({});
    ASSERT_TRUE(game.prints(kLaunched)) << game.output();
    xvfb.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 1) << game.output();
    EXPECT_TRUE(wentToBackground(folder / "fennimore/save.db"));
}

TEST_F(LibraryTest, ASecondGameOnTheSameSaveIsRefused) {
    Process first = play({});
    ASSERT_TRUE(first.prints(kLaunched)) << first.output();
    Process second = play({});
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.output(), HasSubstr(folder / "fennimore/save.db"));
    EXPECT_FALSE(first.hasEnded());
}

TEST_F(LibraryTest, WithoutADisplayItSaysSo) {
    display = "DISPLAY=";
    Process game = play({});
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_THAT(game.output(), HasSubstr("no display"));
}

TEST_F(LibraryTest, AFailedLaunchEndsWhenItsMessageIsDismissed) {
    Process game = play({}, folder / "no-assets");
    ASSERT_TRUE(game.prints("DuvessaConfig.plist")) << game.output();
    ASSERT_TRUE(repeat({"key", "Escape"}, [&] { return game.hasEnded(); })) << game.output();
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_FALSE(wentToBackground(folder / "fennimore/save.db"));
}

TEST_F(LibraryTest, RunsFromTheSplashToTheExitPromptAndSaves) {
    Process game = play({});
    ASSERT_TRUE(game.prints(kScreenOpened)) << game.output();
    const std::string yesX = "150", yesY = "968";
    ASSERT_TRUE(repeat({"key", "Escape", "sleep", "0.5", "mousemove", yesX, yesY, "click", "1", "sleep", "1"},
                       [&] { return game.hasEnded(); }))
        << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_TRUE(wentToBackground(folder / "fennimore/save.db"));
    EXPECT_THAT(game.output(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(game.output(), Not(HasSubstr("Failed to find")));
}

TEST_F(MouseTest, ACarMergedInTheWindowIsThereAfterAKill) {
    {
        Process game = play({"--save", save});
        ASSERT_TRUE(opensTheLot(game)) << game.output();
        ASSERT_TRUE(sweepCarsTo({320, 690}, [&] { return hasCarOfLevel(2); })) << game.output();
        game.signal(SIGKILL);
    }
    const int merges = saved(keys::merges(1));
    ASSERT_GE(merges, 1);

    Process game = play({"--save", save});
    ASSERT_TRUE(opensTheLot(game)) << game.output();
    EXPECT_EQ(saved(keys::inventedCars(1)), 2);
    ASSERT_TRUE(hasCarOfLevel(2));
    // The car stands in the lot as well as in the file: the mouse can take it to the bin.
    EXPECT_TRUE(sweepCarsTo({50, 280}, [&] { return !hasCarOfLevel(2); })) << game.output();
    EXPECT_EQ(saved(keys::merges(1)), merges);
    EXPECT_THAT(game.output(), Not(HasSubstr("WARNING")));
}

}  // namespace
}  // namespace fennimore
