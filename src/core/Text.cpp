/*
 * Looks up English texts in a table held in `globals`, where `LanguageID` picks the column and the
 * English text itself is the fallback.
 */
#include "core/Text.h"

#include "core/Globals.h"
#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {

void loadTextTable() {
    try {
        globals.towerPositions = Property::load("Multilanguage.plist");
    } catch (const FileError& error) {
        logError("{}", error.what());
    }
}

std::string MultiLanguage(std::string_view english) {
    const Property& text = globals.towerPositions[english].at(static_cast<size_t>(globals.LanguageID));
    // The columns of the languages that are not on offer are empty.
    if (text.kind() == Property::Kind::String && !text.text().empty()) return text.text();
    if (globals.LanguageID != kEnglish) logDebug("untranslated: {}", english);
    return std::string(english);
}

// Integer division drops the last digit until one is left: 4720 becomes 472, 47, then 4. Zero
// gives 0.
int firstDigit(std::uint64_t number) {
    while (number >= 10) number /= 10;
    return static_cast<int>(number);
}

}  // namespace fennimore
