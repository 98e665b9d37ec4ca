// What the code names but a tour never reaches: the sounds, pictures and texts of rare moments.
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/Text.h"
#include "driver/Tour.h"
#include "engine/assets/Files.h"
#include "engine/assets/TextureCache.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "shops/Catalogue.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

/// The string literals that match `wanted`, in the source files that contain `marker`.
std::vector<std::string> literals(const std::regex& wanted, std::string_view marker = "") {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FENNIMORE_SOURCES)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::stringstream code;
        code << std::ifstream(entry.path()).rdbuf();
        if (code.view().find(marker) == std::string_view::npos) continue;
        for (std::string line; std::getline(code, line);) {
            // The line is cut at its first "//" and then split at the quotes, so that pieces lie
            // outside and inside a literal by turns. From play("a.mp3", "b.png") come a.mp3 and
            // b.png; the closing bracket has no partner and ends the loop.
            std::istringstream pieces(line.substr(0, line.find("//")));
            for (std::string outside, inside;
                 std::getline(pieces, outside, '"') && std::getline(pieces, inside, '"');) {
                if (std::regex_match(inside, wanted)) found.push_back(inside);
            }
        }
    }
    return found;
}

class NamedAssets : public GameTest {
protected:
    void SetUp() override { toTitle(); }

    // Static, so that Truly and EXPECT_PRED1 can take it as a plain function.
    static bool isInTable(std::string_view english) { return globals.towerPositions[english].exists(); }
};

TEST_F(NamedAssets, EveryFileNameInTheCodeIsAFileOrAFrame) {
    auto names = literals(std::regex(R"([^/]+\.(png|plist|mp3|ttf|otf|json|atlas))"));
    // A scan that found nothing would let the loop below pass, so one plain name and one numbered
    // family must be among the finds.
    ASSERT_THAT(names, testing::IsSupersetOf({"level up.mp3", "Stage{}_TopCar{}.png"}));
    // The host writes these two.
    std::erase(names, "Image_Save.png");
    std::erase(names, "Camera_Screen_Full_main.png");

    // A numbered family is known by its number 1, or by its German member.
    const auto exists = [](const std::string& family, const char* number) {
        // Every placeholder gets the same number: Stage{}_TopCar{}.png becomes Stage1_TopCar1.png.
        // A name without placeholders stays as it is.
        const std::string name = std::regex_replace(family, std::regex(R"(\{\}|%d)"), number);
        return spriteFrames().has(name) || files().fullPath(name);
    };
    for (const std::string& name : names) EXPECT_TRUE(exists(name, "1") || exists(name, "19")) << name;
}

TEST_F(NamedAssets, EveryHintWarningAndReminderIsInTheTextTable) {
    // A capitalised word and at least two more that begin with a capital, a digit or "&": "Tap The
    // Car" matches, "Tap the car" and "Tap The" do not.
    const std::regex sentence(R"([A-Z][a-z',!]*( [A-Z0-9&][^ ]*){2,})");
    for (const char* shownBy : {"showWalkThrougHintPopup(", "createLabelNoSpace(", "showNotification("}) {
        // The marker chooses whole files, so a sentence anywhere in a file with such a call must
        // be in the table, not only the call's own argument. Each holds for an empty list too,
        // hence the check that something was found.
        const auto sentences = literals(sentence, shownBy);
        EXPECT_THAT(sentences, testing::AllOf(testing::Not(testing::IsEmpty()),
                                              testing::Each(testing::Truly(isInTable))));
    }
}

TEST_F(NamedAssets, EveryGiftOfTheRobotShopHasItsMessageInTheTextTable) {
    for (const SilverGift& gift : kSilverGifts) {
        // The whole sentence is the key, amount included, so a changed gift or another way of
        // writing its coins needs a new row in the table.
        EXPECT_PRED1(isInTable, fmt::format("Congratulations! You got {} Coin.", valueConverter(gift.coins)));
        EXPECT_PRED1(isInTable, fmt::format("Congratulations! You got {} Diamond.", gift.diamonds));
    }
}

TEST_F(NamedAssets, EveryFontHasEveryLetterOfEveryLanguage) {
    std::string everything;
    for (const Property& entry : globals.towerPositions.items()) {
        for (const TourLanguage& language : kTourLanguages) {
            const std::string& text = entry.at(static_cast<size_t>(language.column)).text();
            EXPECT_NE(text, "") << entry.key() << " in " << language.name;
            everything += text;
        }
    }
    // The fonts come from the code itself, so a new one is tested as soon as a literal names it.
    // Each lays out the joined texts of all tour languages, and what it lacks is expected among
    // the complaints.
    for (const std::string& font : literals(std::regex(R"(.+\.(ttf|otf))")))
        TextLayout::wrapped(fonts().file(font), decodeUtf8(everything), 30, 0);
    EXPECT_THAT(takeComplaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace fennimore
