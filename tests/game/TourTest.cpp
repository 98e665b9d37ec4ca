// Every screen in every language. The fixture fails on a missing asset or glyph.
#include "driver/Tour.h"

#include <set>

#include "engine/text/Label.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

constexpr float kSmallestReadableSize = 16;

/// Numbers and the names of cars are the same in every language.
bool needsTranslation(const std::string& text) {
    for (int stage = 1; stage <= kStageCount; ++stage) {
        for (int level = 1; level <= kCarLevelCount; ++level) {
            if (carConfig(stage, level).name == text) return false;
        }
    }
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalpha(letter); });
}

class Tour : public GameTest, public testing::WithParamInterface<TourLanguage> {};

TEST_P(Tour, EveryScreenIsCompleteTranslatedAndReadable) {
    std::set<std::string> untranslated;
    const LogTap tap([&](LogLevel, std::string_view line) {
        constexpr std::string_view kPrefix = "untranslated: ";
        if (line.starts_with(kPrefix)) untranslated.emplace(line.substr(kPrefix.size()));
    });

    takeTour(game(), GetParam().column, [&](const std::string& stop) {
        game().engine().compose();
        for (const Shown& each : screenTree()) {
            const auto* label = dynamic_cast<const Label*>(each.node);
            if (!label || label->shownFontSize() == label->fontSize()) continue;
            EXPECT_GE(label->shownFontSize(), kSmallestReadableSize) << stop << ": " << label->text();
        }
    });

    EXPECT_EQ(globals.LanguageID, GetParam().column);
    std::erase_if(untranslated, std::not_fn(needsTranslation));
    EXPECT_THAT(untranslated, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kTourLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fennimore
