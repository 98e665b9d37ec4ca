// A monkey's game is replayed once to its end, to learn the save after each frame and event, and then
// again and again in a process that is killed somewhere inside a step that writes.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>

#include "core/state/Keys.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "driver/TempFolder.h"
#include "engine/platform/SaveFile.h"
#include "monkey/Monkey.h"

namespace fennimore {
namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;

constexpr int kGames = 4;
constexpr int kKillsPerGame = 50;
constexpr int kInputsPerGame = 120;

struct Step {
    std::shared_ptr<const SaveFile::Values> saved;  ///< shared with the step before when it wrote nothing
    nanoseconds took{};
};

std::string scriptOfBusyPlay(int seed) {
    Driver game;
    Monkey monkey(game, seed % 2 == 0 ? Save::Late : Save::Middle, seed);
    monkey.play(kInputsPerGame);
    return monkey.script();
}

/// The first step is the making of the save file.
void replay(const std::string& script, const std::string& saveFile, const std::function<void()>& afterStep) {
    Driver game(saveFile);
    afterStep();
    game.afterEachStep(afterStep);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line); afterStep()) runCommand(game, line);
}

/// Element 0 is the nothing that there is before the first step.
std::vector<Step> stepsOf(const std::string& script) {
    const TempFolder folder;
    std::optional<SaveFile> file;
    std::vector<Step> steps{{std::make_shared<SaveFile::Values>()}};
    auto began = steady_clock::now();
    replay(script, folder / "save.db", [&] {
        Step step{steps.back().saved, steady_clock::now() - began};
        if (!file) file.emplace(folder / "save.db");
        if (file->hasChanged()) step.saved = std::make_shared<SaveFile::Values>(file->read());
        steps.push_back(step);
        began = steady_clock::now();
    });
    return steps;
}

/// By the kernel's timer, which hits a step of microseconds also on a busy machine.
void killThisProcessIn(nanoseconds delay) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const auto [seconds, rest] = std::ldiv(delay.count() + 1, std::nano::den);
    const itimerspec when{.it_value = {seconds, rest}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) || timer_settime(timer, 0, &when, nullptr))
        std::abort();
}

/// Gives the number of steps that the process finished.
size_t replayUntilKilled(const std::string& script, const std::string& saveFile, size_t step,
                         nanoseconds delay) {
    void* shared = mmap(nullptr, sizeof(size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    size_t& finished = *static_cast<size_t*>(shared);
    const pid_t child = fork();
    if (child == 0) {
        [&]() noexcept {
            if (step == 1) killThisProcessIn(delay);
            replay(script, saveFile, [&] {
                if (++finished + 1 == step) killThisProcessIn(delay);
            });
            std::raise(SIGKILL);
        }();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    const size_t count = finished;
    munmap(shared, sizeof(size_t));
    return count;
}

/// Every fifth kill goes to the making of the file, the launch or the first install.
size_t stepToKill(const std::vector<Step>& steps, int kill, Dice& dice) {
    std::vector<size_t> writing;
    for (size_t step = 1; step < steps.size(); ++step) {
        if (steps[step].saved == steps[step - 1].saved) continue;
        writing.push_back(step);
        if (kill % 5 == 0 && steps[step].saved->contains(keys::installed.name())) break;
    }
    return dice.pick(writing);
}

class Kill : public testing::TestWithParam<int> {};

TEST_P(Kill, LeavesTheSaveAsItWasBeforeOrAfterTheStep) {
    const std::string script = scriptOfBusyPlay(GetParam());
    const std::vector<Step> steps = stepsOf(script);
    Dice dice(GetParam());
    for (int kill = 0; kill < kKillsPerGame; ++kill) {
        const TempFolder folder;
        const size_t step = stepToKill(steps, kill, dice);
        const nanoseconds delay = steps[step].took * dice.between(0, 1000) / 1000;
        const size_t finished = replayUntilKilled(script, folder / "save.db", step, delay);

        const Driver nextLaunch(folder / "save.db");
        ASSERT_FALSE(std::filesystem::exists(folder / "save.db.damaged"));
        const SaveFile::Values saved = SaveFile(folder / "save.db").read();
        const size_t next = std::min(finished + 1, steps.size() - 1);
        ASSERT_TRUE(saved == *steps.at(finished).saved || saved == *steps[next].saved)
            << "killed in step " << next << " of " << steps.size();
    }
}

INSTANTIATE_TEST_SUITE_P(AtRandomMoments, Kill, testing::Range(0, kGames));

}  // namespace
}  // namespace fennimore
