// The game's texts are written in English in the code and translated through one table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/Terms.h"

namespace fennimore {

/// Fills `globals.towerPositions`. Without a usable table the game goes on in English.
void loadTextTable();

/// The text in the current language, or as given when the table has no such translation. Only a whole,
/// exact text is found. Outside English, a miss is logged at the Debug level.
std::string MultiLanguage(std::string_view english);

int firstDigit(std::uint64_t number);

}  // namespace fennimore
