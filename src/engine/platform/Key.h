// The name of a saved value, together with its type.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fennimore {

/// A pattern and the numbers that fill its "%d"s. Making one costs nothing: the name is spelled out
/// only when the store looks it up. The pattern is borrowed and must outlive the key.
class KeyName {
public:
    /// A name taken as it stands, whatever it contains.
    constexpr explicit KeyName(std::string_view name) : pattern_(name) {}
    constexpr KeyName(std::string_view pattern, int number)
        : pattern_(pattern), numbers_{number}, count_(1) {}
    constexpr KeyName(std::string_view pattern, int first, int second)
        : pattern_(pattern), numbers_{first, second}, count_(2) {}

    std::string name() const;
    /// Overwrites `out`, so that a caller can keep one buffer for all its lookups.
    void spell(std::string& out) const;

private:
    std::string_view pattern_;
    std::array<int, 2> numbers_{};
    size_t count_ = 0;
};

/// `T` is bool, int, float, double or std::string.
template <class T>
struct Key : KeyName {
    using KeyName::KeyName;
};

}  // namespace fennimore
