#include "shops/Prizes.h"

#include <fmt/core.h>

#include "core/Text.h"
#include "core/screen/effects/Flights.h"
#include "core/state/Amounts.h"
#include "engine/platform/Shell.h"

namespace fennimore {
namespace {

/// The text table holds the message with each amount filled in.
void congratulate(std::string_view amount, std::string_view currency) {
    shell().showMessage(MultiLanguage(fmt::format("Congratulations! You got {} {}.", amount, currency)), " ");
}

}  // namespace

void awardCoins(Node& parent, Vec2 start, Coins coins) {
    congratulate(valueConverter(coins), "Coin");
    AddCoinToPanel(parent, start, coins);
}

void awardDiamonds(Node& parent, Vec2 start, int diamonds) {
    congratulate(std::to_string(diamonds), "Diamond");
    AddDimondToPanel(parent, start, diamonds);
}

}  // namespace fennimore
