// Lets monkeys loose on the game, one seed after another; see docs/testing.md.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <span>

#include "driver/Driver.h"
#include "monkey/Monkey.h"

// A sanitizer's report then ends in a signal, like every other crash.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    // The abort raises SIGABRT, which onCrashOrHang catches to print the script first.
    return "abort_on_error=1";
}
extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)

namespace fennimore {
namespace {

constexpr long kInputsPerGame = 2500;
constexpr unsigned kSecondsThatMeanAHang = 60;

// Signal handlers take no context, so the current monkey is reached through here. Not owned, and
// null between games.
const Monkey* playing = nullptr;

// Goes to stdout while all other messages go to stderr, so a redirect captures the script alone.
// It uses write because stdio is not safe inside a signal handler.
void printScript() {
    if (!playing) return;
    [[maybe_unused]] const auto written =
        write(STDOUT_FILENO, playing->script().data(), playing->script().size());
}

void onCrashOrHang(int signal) {
    printScript();
    // With the default action back, the raised signal ends the process with its true cause instead
    // of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

struct Tally {
    long inputs = 0;
    std::map<std::string, long> visits;
};

/// False after a failure, which it reports.
bool playOneGame(std::uint32_t seed, long inputs, Tally& tally) {
    // Seeds cycle through the saves, so seed 6 plays number 2, the late one. The cast below needs
    // kSaveNames and Save in the same order.
    const auto save = seed % kSaveNames.size();
    fmt::print(stderr, "seed {}, {} save\n", seed, kSaveNames[save]);
    Driver game;
    // Each call replaces the pending alarm, so SIGALRM arrives only when no further step resets it
    // in time.
    game.afterEachStep([] { alarm(kSecondsThatMeanAHang); });
    Monkey monkey(game, static_cast<Save>(save), seed);
    playing = &monkey;
    bool passed = true;
    try {
        monkey.play(inputs);
    } catch (const std::exception& failure) {
        printScript();
        fmt::print(stderr, "FAILED after {} inputs: {}\n", monkey.inputs(), failure.what());
        passed = false;
    }
    // The monkey is a local, so the pointer must be cleared before it goes out of scope.
    playing = nullptr;
    tally.inputs += monkey.inputs();
    for (const auto& [screen, count] : monkey.visits()) tally.visits[screen] += count;
    return passed;
}

int fuzz(std::span<char*> arguments) {
    long inputs = 4 * kInputsPerGame;
    std::uint32_t seed = 0;
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string_view option = arguments[0];
        // Options come in pairs; this check also keeps subspan(2) within bounds.
        if (arguments.size() < 2 || (option != "--inputs" && option != "--seed"))
            throw std::runtime_error("usage: fuzz [--inputs COUNT] [--seed FIRST]");
        if (option == "--inputs") inputs = std::stol(arguments[1]);
        if (option == "--seed") seed = std::stoul(arguments[1]);
    }

    for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, onCrashOrHang);
    Tally tally;
    // The total is checked only between games, and a game's share is not cut to what remains: if
    // each plays its full 2500, asking for 6000 gives three games and 7500 inputs.
    while (tally.inputs < inputs) {
        if (!playOneGame(seed++, std::min(inputs, kInputsPerGame), tally)) return 1;
    }
    for (const auto& [screen, count] : tally.visits) fmt::print(stderr, "{:>8} {}\n", count, screen);
    fmt::print(stderr, "{} inputs, and nothing broke\n", tally.inputs);
    return 0;
}

}  // namespace
}  // namespace fennimore

// Exits with 0 when all games pass, 1 when a game fails, and 2 for exceptions that escape fuzz,
// such as a bad option.
int main(int argc, char** argv) try {
    return fennimore::fuzz({argv + 1, argv + argc});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
