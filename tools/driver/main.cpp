// Plays the game from commands on standard input; see docs/driver.md.
#include <iostream>

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/platform/Log.h"

namespace {

/// What a desktop would have shown outside the game's own screens.
void logDesktop(fennimore::RecordingShell& desktop) {
    for (const auto& message : desktop.takeMessages()) fennimore::logInfo("message box: {}", message.text);
    for (const auto& url : desktop.takeUrls()) fennimore::logInfo("browser: {}", url);
}

}  // namespace

// A bad argument or a game that cannot be built ends the program with exit code 1; a failed
// command does not, as the loop catches it and reads on.
int main(int argc, char** argv) try {
    const bool hasSave = argc == 3 && std::string_view(argv[1]) == "--save";
    if (argc > 1 && !hasSave) throw std::runtime_error("usage: drive [--save FILE]");

    fennimore::Driver game(hasSave ? argv[2] : "");
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no reply at all, so a sender that counts replies must leave them out.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            for (const std::string& answer : runCommand(game, line)) std::cout << answer << '\n';
            // std::endl flushes, so a program that waits on a pipe gets the whole reply before it
            // sends its next command.
            std::cout << "ok" << std::endl;
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << std::endl;
        }
        logDesktop(game.desktop());
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
