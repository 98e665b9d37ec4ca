/*
 * Encoding picks the stored alternative from the C++ type at compile time. Decoding looks at the
 * alternative actually held: numbers and bools go through one double, which is then tested or
 * narrowed, while text is formatted from whichever alternative is there.
 */
#include "engine/platform/StoredValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace fennimore {
namespace {

// <charconv> throughout, since the host may have set a locale with a decimal comma.
double parseNumber(std::string_view text) {
    // Text that does not start with a number, or one out of range, leaves this 0; "12abc" gives
    // 12.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string allDigits(auto number) {
    char text[400];  // the longest double takes 327
    return {text, std::to_chars(std::begin(text), std::end(text), number, std::chars_format::fixed).ptr};
}

double toNumber(const StoredValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const std::string_view text = std::get<std::string>(value);
    if (text == "true") return 1;
    return text == "false" ? 0 : parseNumber(text);
}

template <class T>
T narrow(double number) {
    using Limits = std::numeric_limits<T>;
    // Casting a NaN or an out-of-range double would be undefined, and clamp lets NaN through. As
    // an int, 3e9 gives 2147483647 and 2.9 gives 2.
    return std::isnan(number) ? 0
                              : static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

template <class T>
StoredValue encodeValue(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string(value ? "true" : "false");
    } else if constexpr (std::is_same_v<T, int>) {
        return std::int64_t{value};
    } else if constexpr (std::is_same_v<T, float>) {
        // Widening 0.1f directly would store 0.10000000149011612; going through its shortest
        // digits stores 0.1.
        return parseNumber(allDigits(value));
    } else {
        return value;
    }
}

template <class T>
T decodeValue(const StoredValue& value) {
    // Tested first because bool is arithmetic too. Text such as "yes" parses as 0 and so reads as
    // false.
    if constexpr (std::is_same_v<T, bool>) {
        return toNumber(value) != 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return narrow<T>(toNumber(value));
    } else {
        if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
        if (const auto* real = std::get_if<double>(&value)) return allDigits(*real);
        return std::get<std::string>(value);
    }
}

// The templates are defined only in this file, so a type without its line here fails to link.
template StoredValue encodeValue(const bool&);
template StoredValue encodeValue(const int&);
template StoredValue encodeValue(const float&);
template StoredValue encodeValue(const double&);
template StoredValue encodeValue(const std::string&);

template bool decodeValue(const StoredValue&);
template int decodeValue(const StoredValue&);
template float decodeValue(const StoredValue&);
template double decodeValue(const StoredValue&);
template std::string decodeValue(const StoredValue&);

}  // namespace fennimore
