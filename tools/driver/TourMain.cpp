// Writes a screenshot of every screen into a folder, and names the texts crammed against the edge of their
// picture or of the screen; see docs/driver.md.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "driver/Driver.h"
#include "driver/Tour.h"

// The try covers the whole of main, so a wrong call, a failed launch and a failed stop all end in
// the handler below, with status 1.
int main(int argc, char** argv) try {
    using namespace fennimore;
    const auto language =
        std::ranges::find(kTourLanguages, argc == 3 ? argv[2] : "english", &TourLanguage::name);
    // Checked before the folder is made, so a wrong call leaves nothing behind.
    if (argc < 2 || argc > 3 || language == kTourLanguages.end())
        throw std::runtime_error("usage: tour FOLDER [LANGUAGE], with a language of assets/text/");

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    Driver game;
    int cramped = 0;
    takeTour(game, language->column, [&](const std::string& name) {
        // The drawings made for this change nodes and put them back, so the screenshot below still
        // shows the stop as it was brought up.
        for (const Caption& caption : captionsOnPictures(game)) {
            if (!caption.isCramped(name)) continue;
            ++cramped;
            std::cerr << fmt::format("{}: \"{}\" keeps {} points from the edge of {}, at a size of {}\n",
                                     name, caption.text, caption.room, caption.picture, caption.size);
        }
        for (const TextOnScreen& text : textsOnScreen()) {
            if (!text.isCramped()) continue;
            ++cramped;
            std::cerr << fmt::format("{}: \"{}\" keeps {} points from the edge of the screen\n", name,
                                     text.text, text.room);
        }
        game.screenshot().savePng(folder / (name + ".png"));
    });
    // Cramped texts do not stop the tour: all pictures are written first, and the status then
    // tells whether there were any.
    return cramped > 0 ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
