// Every screen in every language. The fixture fails on a missing asset or glyph.
#include "driver/Tour.h"

#include <map>
#include <regex>
#include <set>

#include "core/Text.h"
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
    // The letter is taken as unsigned because isalpha is undefined for negative values, which the
    // bytes of UTF-8 text can be as plain char.
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalpha(letter); });
}

class Tour : public GameTest, public testing::WithParamInterface<TourLanguage> {};

TEST_P(Tour, EveryScreenIsCompleteTranslatedAndReadable) {
    std::set<std::string> untranslated;
    // A text on a picture or on the screen: where, how
    std::map<std::pair<std::string, std::string>, std::string> cramped;
    // Untranslated texts are gathered from the log during the whole tour. The set keeps each once,
    // however many screens show it.
    const LogTap tap([&](LogLevel, std::string_view line) {
        constexpr std::string_view kPrefix = "untranslated: ";
        if (line.starts_with(kPrefix)) untranslated.emplace(line.substr(kPrefix.size()));
    });

    takeTour(game(), GetParam().column, [&](const std::string& stop) {
        game().engine().compose();
        for (const Shown& each : screenTree()) {
            const auto* label = dynamic_cast<const Label*>(each.node);
            // Only a label shown at another size than its own is measured, so one that is small by
            // design passes.
            if (!label || label->shownFontSize() == label->fontSize()) continue;
            EXPECT_GE(label->shownFontSize(), kSmallestReadableSize) << stop << ": " << label->text();
        }
        for (const Caption& caption : captionsOnPictures(game())) {
            if (caption.isCramped(stop)) {
                // try_emplace keeps the first stop where this text was cramped on this picture;
                // later stops do not replace it.
                cramped.try_emplace({caption.text, caption.picture},
                                    fmt::format("{}: {} points from the edge at a size of {}", stop,
                                                caption.room, caption.size));
            }
        }
        for (const TextOnScreen& text : textsOnScreen()) {
            if (text.isCramped()) {
                cramped.try_emplace({text.text, "the screen"},
                                    fmt::format("{}: {} points from the edge", stop, text.room));
            }
        }
    });

    EXPECT_EQ(globals.LanguageID, GetParam().column);
    // Car names and plain numbers are sifted out only now, after the tour, so what remains are
    // texts that lack a translation.
    std::erase_if(untranslated, std::not_fn(needsTranslation));
    EXPECT_THAT(untranslated, testing::IsEmpty());
    EXPECT_THAT(cramped, testing::IsEmpty());
}

/// The marks and the digits of the longest number in a text; a no-break space is written "_".
std::pair<std::string, std::string> numberIn(std::string text) {
    // In UTF-8 the no-break space takes two bytes. As a single "_" it fits the character class
    // below and counts as one mark.
    text = std::regex_replace(text, std::regex("\u00a0"), "_");
    // A mark belongs to the number only between digits, so a full stop after it stays out.
    // "1,00,000" gives the marks ",," and the digits "100000".
    const std::regex number(R"(\d+([.,_]\d+)*)");
    std::string longest;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        // Of equally long numbers the first wins. A text without digits leaves both strings empty.
        if (match->length() > std::ssize(longest)) longest = match->str();
    }
    std::pair<std::string, std::string> marksAndDigits;
    for (const char each : longest)
        (std::isdigit(each) ? marksAndDigits.second : marksAndDigits.first) += each;
    return marksAndDigits;
}

TEST_P(Tour, EachLanguageWritesItsNumbersOneWay) {
    if (GetParam().column == kEnglish) GTEST_SKIP() << "the English texts are the code's own";
    toTitle();
    globals.LanguageID = GetParam().column;
    std::vector<std::string> englishTexts{"5000", "1,00,000", "2000 Energy"};  // the daily gift, the store
    for (const Achievement& achievement : kAchievements) {
        if (achievement.counter == Achievement::Counter::LifetimeCoins)
            englishTexts.push_back(achievement.description(1));
    }
    std::set<char> groupMarks, decimalMarks;
    for (const std::string& english : englishTexts) {
        const auto [marks, digits] = numberIn(MultiLanguage(english));
        ASSERT_FALSE(digits.empty()) << english;
        // The English text decides which kind of mark is expected: a lone point there means a
        // decimal number, and anything else a whole one.
        if (numberIn(english).first == ".") {  // such as "2.56M"
            ASSERT_EQ(marks.size(), 1u) << english;
            decimalMarks.insert(marks[0]);
        } else {
            // Every group of three is marked, from five digits on, as the counters show no more than 9999.
            ASSERT_EQ(marks.size(), digits.size() > 4 ? (digits.size() - 1) / 3 : 0) << english;
            // Four digits need no mark, five or six need one, seven need two. The store's
            // "1,00,000" therefore has two marks in English but must have one in translation.
            groupMarks.insert(marks.begin(), marks.end());
        }
    }
    // A size of one says both that such a mark was seen and that all the texts agree on it.
    EXPECT_EQ(groupMarks.size(), 1u);
    EXPECT_EQ(decimalMarks.size(), 1u);
    // With the same mark for both, a number such as "1.000" could be read two ways.
    EXPECT_NE(groupMarks, decimalMarks);
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(kTourLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fennimore
