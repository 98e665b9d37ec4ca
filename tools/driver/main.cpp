// Plays the game from commands on standard input; see docs/driver.md.
#include <iostream>

#include "driver/Driver.h"
#include "driver/Script.h"

int main(int argc, char** argv) try {
    const bool hasSave = argc == 3 && std::string_view(argv[1]) == "--save";
    if (argc > 1 && !hasSave) throw std::runtime_error("usage: drive [--save FILE]");

    fennimore::Driver game(hasSave ? argv[2] : "");
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            for (const std::string& answer : runCommand(game, line)) std::cout << answer << '\n';
            std::cout << "ok" << std::endl;
        } catch (const std::exception& error) {
            std::cout << "error: " << error.what() << std::endl;
        }
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
