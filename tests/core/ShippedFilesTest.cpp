// The settings, the configuration and the text table, read from files made for each case.
#include <gmock/gmock.h>

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "core/state/Configuration.h"
#include "driver/TempFolder.h"
#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The loaders take no path, so they rely on files_ being alive and pointing at the temporary
// folder. Nothing is written beforehand; a test that skips writing sees a missing file.
class ShippedFiles : public testing::Test {
protected:
    ShippedFiles() { globals = {}; }

    void writePlist(std::string_view name, std::string_view entries) {
        folder_.write(name, fmt::format("<plist><dict>{}</dict></plist>", entries));
    }

    // Fills each stage but the last with the full number of levels, so a test can cut the table
    // short by stage or by level. A car is named stage-level, such as 2-50, which shows whether a
    // lookup mixed the two up. The extra entries go into each car.
    void writeConfiguration(int stages, int carsInLastStage, std::string_view car = "") {
        std::string entries;
        for (int stage = 1; stage <= stages; ++stage) {
            entries += fmt::format("<key>CarPlayArea{}</key><dict>", stage);
            for (int level = 1; level <= (stage == stages ? carsInLastStage : kCarLevelCount); ++level) {
                entries +=
                    fmt::format("<key>Car{0}</key><dict><key>Name</key><string>{1}-{0}</string>{2}</dict>",
                                level, stage, car);
            }
            entries += "</dict>";
        }
        writePlist("DuvessaConfig.plist", entries);
    }

    TempFolder folder_;
    Files files_{folder_.path()};
};

TEST_F(ShippedFiles, CarsAreFoundByStageAndLevel) {
    // The price needs more than 32 bits. The score is a negative number given as text, which must
    // become 0 and not wrap, and the speed is left out.
    writeConfiguration(3, 50,
                       "<key>Price</key><integer>5000000000</integer><key>Score</key><string>-4</string>");
    loadConfiguration();
    const CarConfig car = carConfig(2, 50);
    EXPECT_EQ(car.name, "2-50");
    EXPECT_EQ(car.price, 5'000'000'000u);
    EXPECT_EQ(car.score, 0u);
    EXPECT_EQ(car.speed, 0);
    // Asking for a level the table does not hold yields an empty car and no exception.
    EXPECT_EQ(carConfig(3, 51).name, "");
    EXPECT_EQ(carConfig(1, 101).name, "");
}

TEST_F(ShippedFiles, AnIncompleteConfigurationNamesWhatIsMissing) {
    const auto failsOn = [](const char* what) {
        return testing::ThrowsMessage<FileError>(AllOf(HasSubstr("DuvessaConfig.plist"), HasSubstr(what)));
    };
    EXPECT_THAT([] { loadConfiguration(); }, failsOn("the file is missing"));
    writeConfiguration(2, 50);
    EXPECT_THAT([] { loadConfiguration(); }, failsOn("CarPlayArea3"));
    // Fifty cars are enough for stage 3, as the test above loads; 49 are not, and the message
    // names the first one missing.
    writeConfiguration(3, 49);
    EXPECT_THAT([] { loadConfiguration(); }, failsOn("Car50 of CarPlayArea3"));
}

TEST_F(ShippedFiles, ATextWithoutATranslationStaysEnglish) {
    writePlist("Multilanguage.plist",
               "<key>Shop</key><array><string>Laden</string><integer>1</integer></array>"
               "<key>Sell</key><string>no array</string>");
    loadTextTable();
    // The language is an index into the array. Index 1 holds a number, 2 lies past the end and -1
    // before it, and keys match by case; each of these falls back to the English text.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "Shop", "Laden"}, {0, "shop", "shop"}, {0, "Sell", "Sell"},
        {1, "Shop", "Shop"},  {2, "Shop", "Shop"}, {-1, "Shop", "Shop"},
    };
    for (const auto& [language, english, shown] : cases) {
        globals.LanguageID = language;
        EXPECT_EQ(MultiLanguage(english), shown) << "language " << language;
    }

    globals = {.LanguageID = 0};
    // A file cut off in the middle. Loading it must also drop the table read before, or language 0
    // would still show "Laden".
    folder_.write("Multilanguage.plist", "<plist><dict><key>Shop");
    loadTextTable();
    EXPECT_EQ(MultiLanguage("Shop"), "Shop");
}

TEST(Settings, ReadsSectionsAndNeverLogsAValue) {
    std::vector<std::string> log;
    const LogTap tap([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    const auto read = Settings::parse(
        "# a note\r\n\r\n\r\n"
        "[urls]\r\n"
        "store_page = https://example.org/?id=1#top \r\n"
        "[textures]\n"
        "archive_key=0000000100000002ABCDEF03ffffffff\n"
        "archive_key = 5ec2e75ec2e75ec2e75ec2e75ec2e7zz");
    EXPECT_EQ(read.urls.storePage, "https://example.org/?id=1#top");
    EXPECT_THAT(read.archiveKey, ElementsAre(1, 2, 0xabcdef03, 0xffffffff));
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("line 8"), Not(HasSubstr("5ec2e7")))));
}

}  // namespace
}  // namespace fennimore
