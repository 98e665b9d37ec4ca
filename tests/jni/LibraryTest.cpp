// The product as a player gets it: libfennimore.so in the desktop host, in a window on a virtual display.
#include <gmock/gmock.h>
#include <link.h>

#include <iterator>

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
             "XDG_DATA_HOME=" + folder.path(), "FENNIMORE_DEBUG=1", "LD_PRELOAD=" + sanitizerPreload(),
             std::string("ASAN_OPTIONS=") + kAsanOptionsForAJvm, FENNIMORE_JAVA, "-Xcheck:jni",
             "-Djava.library.path=" + libraries, "-Dfennimore.assets=" + assets, "-jar", FENNIMORE_HOST_JAR});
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
};

TEST(LibraryExports, AreTheJniFunctionsAndNothingElse) {
    Process nm({"nm", "--dynamic", "--defined-only", "--just-symbols", FENNIMORE_LIBRARY});
    ASSERT_EQ(nm.exitCode(), 0) << nm.output();
    std::istringstream lines(nm.output());
    const std::vector<std::string> symbols(std::istream_iterator<std::string>(lines), {});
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

}  // namespace
}  // namespace fennimore
