// The saves that the monkey starts from, as driver commands.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "monkey/Dice.h"

namespace fennimore {

/// An absurd save is a late one whose values are overwritten with nonsense between launches.
enum class Save { Early, Middle, Late, Absurd };

inline constexpr std::array kSaveNames{"early", "middle", "late", "absurd"};

/// What turns a fresh install into such a save.
std::vector<std::string> stagingOf(Save save, Dice& dice);

/// What puts nonsense under some of the keys in this file.
std::vector<std::string> nonsenseFor(const std::string& saveFile, Dice& dice);

}  // namespace fennimore
