// Arithmetic on amounts that grow without bound: it stops at the ends of the range instead of wrapping.
#pragma once

#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

#include "core/state/Terms.h"

namespace fennimore {

inline constexpr Coins kMostCoins = std::numeric_limits<Coins>::max();

/// Truncates. What is negative, or no number, gives 0.
constexpr Coins toCoins(double amount) {
    if (!(amount > 0)) return 0;
    return amount < static_cast<double>(kMostCoins) ? static_cast<Coins>(amount) : kMostCoins;
}

template <std::integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b) {
    T sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// For a fractional factor use `toCoins(amount * factor)`.
constexpr Coins saturatingMultiply(Coins amount, std::integral auto factor) {
    Coins product = 0;
    if (!__builtin_mul_overflow(amount, factor, &product)) return product;
    return factor > 0 ? kMostCoins : 0;
}

/// The short text of an amount: "9999", "10K", "1000Mi", up to "18Qui". It never rounds up.
std::string valueConverter(Coins amount);

}  // namespace fennimore
