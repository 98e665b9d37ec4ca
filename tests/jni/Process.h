// A child process whose output is kept. It is killed when it goes out of scope.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "driver/TempFolder.h"
#include "support/Eventually.h"

namespace fennimore {

class Process {
public:
    /// As for `env`: options and NAME=VALUE, then the program and its arguments.
    explicit Process(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", "--default-signal"});
        std::vector<char*> arguments;
        for (auto& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder_ / "output").c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawnp(&id_, "env", &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("cannot start env");
    }

    ~Process() {
        signal(SIGTERM);
        if (eventually([this] { return hasEnded(); })) return;
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    std::string output() const { return folder_.read("output"); }

    /// Waits for the text, or for the end.
    bool prints(std::string_view text) {
        const auto printed = [&] { return output().find(text) != std::string::npos; };
        return eventually([&] { return printed() || hasEnded(); }) && printed();
    }

    void signal(int number) {
        if (!hasEnded()) kill(id_, number);
    }

    bool hasEnded() {
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_.has_value();
    }

    /// Waits for the end; -1 for a crash or a hang.
    int exitCode() {
        return eventually([this] { return hasEnded(); }) && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace fennimore
