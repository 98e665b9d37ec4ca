// A saved value in one of SQLite's own types. The host writes to the store too, so a value of any
// type can be read as any other.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace fennimore {

using StoredValue = std::variant<std::int64_t, double, std::string>;

/// A bool becomes the text "true" or "false"; a float the double that prints the same.
template <class T>
StoredValue encodeValue(const T& value);

/// Numbers saturate, and what is no number reads as 0. As text, a number shows every digit.
template <class T>
T decodeValue(const StoredValue& value);

}  // namespace fennimore
