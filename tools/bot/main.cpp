// Has the bot play from a fresh install and prints when it reaches each car level; see docs/testing.md.
#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

#include "bot/Bot.h"
#include "core/state/State.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace fennimore {
namespace {

// The defaults play every stage to its last level, on a temporary save.
struct Options {
    int seed = 1;
    int stages = kStageCount;
    int level = kCarLevelCount;
    std::string save;
};

// Words are read as pairs of name and value, so an odd number of them is refused. When an option
// is repeated, the last one wins. std::atoi gives 0 for text that is no number: the range check
// then refuses a stage or level, while a seed simply becomes 0.
Options parse(const std::vector<std::string>& words) {
    const std::runtime_error usage(
        "usage: playthrough [--seed N] [--stages 1..3] [--level 2..50] [--save NEW_FILE]");
    if (words.size() % 2 != 0) throw usage;
    Options options;
    for (size_t index = 0; index < words.size(); index += 2) {
        const std::string &name = words[index], &value = words[index + 1];
        if (name == "--seed") {
            options.seed = std::atoi(value.c_str());
        } else if (name == "--stages") {
            options.stages = std::atoi(value.c_str());
        } else if (name == "--level") {
            options.level = std::atoi(value.c_str());
        } else if (name == "--save") {
            options.save = value;
        } else {
            throw usage;
        }
    }
    if (options.stages < 1 || options.stages > kStageCount || options.level < 2 ||
        options.level > kCarLevelCount)
        throw usage;
    // Play has to begin on a new save. The default empty path does not exist, so it passes, and
    // Driver makes a temporary file.
    if (std::filesystem::exists(options.save)) throw std::runtime_error(options.save + " exists already");
    return options;
}

// Gives hours, minutes and seconds: 3725 becomes 1:02:05.
std::string asClock(double seconds) {
    const long whole = std::lround(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void playThrough(const Options& options) {
    Driver game(options.save);
    // Comes after the Driver is built, because its start sets the clock too, and before the
    // launch, so that the game starts at the same moment in every run.
    wallClock().set({.year = 2026, .month = 3, .day = 14, .hour = 10});
    rng().seed(static_cast<std::uint32_t>(options.seed));
    if (!game.launch()) throw std::runtime_error("the game did not launch");

    Bot bot(game);
    constexpr std::string_view kRow = "{:>5} {:>5} {:>10} {:>10} {:>9} {:>13}\n";
    fmt::print(kRow, "stage", "level", "played", "in stage", "gestures", "coins earned");
    for (int stage = 1; stage <= options.stages; ++stage) {
        const double start = bot.hands().secondsPlayed();
        // The level option applies to the last stage alone. With two stages and level 10, stage 1
        // is still played to kCarLevelCount.
        const int lastLevel = stage == options.stages ? options.level : kCarLevelCount;
        for (int level = 2; level <= lastLevel; ++level) {
            bot.playUntil(level, stage);
            const double now = bot.hands().secondsPlayed();
            fmt::print(kRow, stage, level, asClock(now), asClock(now - start), bot.hands().gestures(),
                       valueConverter(getTotalEarningCoin(stage)));
            // Shows each row as soon as it is reached, even when the output goes to a file or
            // pipe.
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace fennimore

int main(int argc, char** argv) try {
    using namespace fennimore;
    int errors = 0;
    // Errors are only counted while the bot plays. A run that reaches its goal still fails at the
    // end if the game logged one.
    const LogTap log([&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    playThrough(parse({argv + 1, argv + argc}));
    if (errors > 0) throw std::runtime_error(fmt::format("the game logged {} errors", errors));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
