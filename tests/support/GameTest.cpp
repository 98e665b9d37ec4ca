/*
 * Builds a repeatable game for each test, with a fixed clock and seed, and collects what it logs
 * as complaints. The log is tapped before the game is made, so errors of its start count too. A
 * test reaches the play area through the title, which is launched on the way if no scene runs yet.
 */
#include "support/GameTest.h"

#include "core/screen/Hosts.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

constexpr double kSplashSeconds = 10;

// Missing assets count whatever the level of their line.
bool isComplaint(LogLevel level, std::string_view line) {
    return level == LogLevel::Error || line.starts_with("missing ");
}

}  // namespace

GameTest::GameTest()
    : log_([this](LogLevel level, std::string_view line) {
          if (isComplaint(level, line)) complaints_.emplace_back(line);
      }) {
    game_.emplace(saveFile());
    wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 10});
    rng().seed(1);
}

GameTest::~GameTest() {
    // The game goes first, so that complaints logged while it closes are still checked.
    game_.reset();
    EXPECT_THAT(complaints_, testing::IsEmpty());
}

std::string GameTest::saveFile() const {
    return folder_ / "save.db";
}

void GameTest::restart() {
    game().restart();
    game().host().takeCalls();
    rng().seed(1);
}

void GameTest::toTitle() {
    ASSERT_TRUE(game().launch());
    wait(kSplashSeconds + 0.1);
}

void GameTest::toPlayArea(int stage) {
    if (!scenes().running()) toTitle();
    globals.WhichStageSelected = stage;
    scenes().replace(sceneFactories.playArea());
    wait(1.1);
}

void GameTest::tapOn(std::string_view name) {
    tap(shown(name).centre());
}

std::vector<std::string> GameTest::texts() {
    std::vector<std::string> found;
    for (const Shown& each : screenTree()) {
        if (each.text) found.push_back(*each.text);
    }
    return found;
}

}  // namespace fennimore
