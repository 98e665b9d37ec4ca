/*
 * Checks an address before the shell's own browse receives it: it must begin with a known scheme
 * and hold no blank or control character.
 */
#include "engine/platform/Shell.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "market://"};

bool isSafeToOpen(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    // No address holds blanks or control characters, and an opener might split its argument at them.
    const auto isSeparator = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
    // The test takes unsigned char because a UTF-8 byte in a signed char is negative and would
    // count as a separator.
    return std::ranges::any_of(kSchemes, hasScheme) && std::ranges::none_of(url, isSeparator);
}

}  // namespace

bool Shell::openUrl(std::string_view url) {
    if (url.empty()) return false;
    if (!isSafeToOpen(url)) {
        logWarning("not an http, https or market address: {}", url);
        return false;
    }
    return browse(std::string(url));
}

}  // namespace fennimore
