/*
 * Shortens an amount for display by cutting three digits at a time: 10000 leaves the loop as 10,
 * "K".
 */
#include "core/state/Amounts.h"

namespace fennimore {

std::string valueConverter(Coins amount) {
    constexpr std::array kSuffixes{"", "K", "Mi", "Bi", "Tri", "Qua", "Qui"};
    constexpr Coins kLargestShown = 9999;
    size_t thousands = 0;
    for (; amount > kLargestShown; amount /= 1000) ++thousands;
    return std::to_string(amount) + kSuffixes[thousands];
}

}  // namespace fennimore
