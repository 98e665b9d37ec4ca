// Writes a screenshot of every screen into a folder; see docs/driver.md.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "driver/Driver.h"
#include "driver/Tour.h"

int main(int argc, char** argv) try {
    using namespace fennimore;
    const auto language =
        std::ranges::find(kTourLanguages, argc == 3 ? argv[2] : "english", &TourLanguage::name);
    if (argc < 2 || argc > 3 || language == kTourLanguages.end())
        throw std::runtime_error("usage: tour FOLDER [LANGUAGE], with a language of assets/text/");

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Driver game;
    takeTour(game, language->column,
             [&](const std::string& name) { game.screenshot().savePng(folder / (name + ".png")); });
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
