/*
 * Queues messages and shows them one by one, and hands addresses to another program. A message
 * stays at the front of the queue while its box is up, and dismissing removes both, so the next
 * request for the overlay builds the following box.
 */
#include "engine/desktop/DesktopShell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

#include "engine/platform/Log.h"

namespace fennimore {

void DesktopShell::showMessage(std::string_view text, std::string_view title) {
    messages_.push_back({std::string(text), std::string(title)});
}

const MessageBox* DesktopShell::overlay() {
    if (!box_ && !messages_.empty()) {
        box_ = std::make_unique<MessageBox>(messages_.front().text, messages_.front().title);
    }
    return box_.get();
}

void DesktopShell::dismissMessage() {
    box_.reset();
    if (!messages_.empty()) messages_.pop_front();
}

bool DesktopShell::browse(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};

    // The browser may outlive the game, and must not keep the save's lock.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes descriptors from 3 up in the child and leaves it the three standard streams.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    if (error != 0) {
        logWarning("cannot start {} for {}: {}", program, url, std::strerror(error));
        return false;
    }
    // Waits for the child on a thread of its own, so that it leaves no zombie and the game is not
    // held up.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace fennimore
