/*
 * Spells out a key's name by putting its numbers, in order, in place of the "%d"s of its pattern.
 */
#include "engine/platform/Key.h"

#include <cassert>
#include <charconv>

namespace fennimore {

std::string KeyName::name() const {
    std::string name;
    spell(name);
    return name;
}

void KeyName::spell(std::string& out) const {
    out.clear();
    std::string_view rest = pattern_;
    for (size_t i = 0; i < count_; ++i) {
        const size_t gap = rest.find('%');
        assert(gap != rest.npos);
        // The longest int, -2147483648, takes 11 characters.
        char digits[12];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), numbers_[i]).ptr;
        out.append(rest, 0, gap).append(digits, static_cast<size_t>(end - digits));
        rest.remove_prefix(gap + 2);
    }
    // Without numbers this is the whole pattern, so a "%" in a plain name stays.
    out.append(rest);
}

}  // namespace fennimore
