/*
 * Hands a shop's gift to the flight effect and shows its message after the same wait.
 */
#include "shops/Prizes.h"

#include <fmt/core.h>

#include "core/Text.h"
#include "core/screen/effects/Flights.h"
#include "core/state/Amounts.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Shell.h"

namespace fennimore {
namespace {

/// The text table holds the message with each amount filled in.
void congratulate(std::string_view amount, std::string_view currency) {
    // The amount goes in before the lookup: 10 diamonds look up the whole sentence
    // "Congratulations! You got 10 Diamond."
    shell().showMessage(MultiLanguage(fmt::format("Congratulations! You got {} {}.", amount, currency)), " ");
}

// Without a wait the step runs inside the call, so the message is requested before the award
// function returns.
void afterWait(Node& parent, float wait, const std::function<void()>& step) {
    if (wait > 0) {
        parent.run(after(wait, step));
    } else {
        step();
    }
}

}  // namespace

void awardCoins(Node& parent, Vec2 start, Coins coins, float wait) {
    AddCoinToPanel(parent, start, coins, wait);
    afterWait(parent, wait, [coins] { congratulate(valueConverter(coins), "Coin"); });
}

void awardDiamonds(Node& parent, Vec2 start, int diamonds, float wait) {
    AddDimondToPanel(parent, start, diamonds, wait);
    afterWait(parent, wait, [diamonds] { congratulate(std::to_string(diamonds), "Diamond"); });
}

}  // namespace fennimore
