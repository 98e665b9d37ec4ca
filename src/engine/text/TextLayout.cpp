/*
 * Breaks text greedily, measuring in ems so that room and advances compare at any font size.
 * takeLine eats the front of the view it is given, wrapped calls it until nothing is left and
 * scales the widths, and fitted repeats wrapped at smaller sizes until the text fits.
 */
#include "engine/text/TextLayout.h"

#include <bit>
#include <limits>

#include "engine/text/Font.h"

namespace fennimore {
namespace {

constexpr float kSmallestSize = 6;

/// Takes the next line off the front of `text`.
TextLayout::Line takeLine(Font& font, std::u32string_view& text, float room, bool& splitsAWord) {
    const auto cut = [&text](size_t length, float width, size_t skip) {
        TextLayout::Line line{std::u32string(text.substr(0, length)), width};
        text.remove_prefix(length + skip);
        return line;
    };
    float width = 0;
    size_t lastBlank = 0;
    float widthAtBlank = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') return cut(i, width, 1);
        const float advance = font.advance(text[i]);
        if (text[i] == ' ') {
            lastBlank = i;
            widthAtBlank = width;
        } else if (width + advance > room && i > 0) {
            // A blank at index 0 is no place to break, as the line would be empty. With i > 0
            // above, a line cut for width takes at least one character, so the loop in wrapped
            // ends.
            if (lastBlank > 0) return cut(lastBlank, widthAtBlank, 1);
            splitsAWord = true;
            return cut(i, width, 0);
        }
        width += advance;
    }
    return cut(text.size(), width, 0);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // Leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation byte.
        // C3 A9 has length 2 and becomes 3 << 6 | 0x29, U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fu >> length);
        int read = 1;
        // Leaves the first byte that is no continuation for the next round, so a sequence cut
        // short does not swallow the letter after it.
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3f);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && read == length);
        result += valid ? character : U'\ufffd';
    }
    return result;
}

TextLayout TextLayout::wrapped(Font& font, std::u32string_view text, float fontSize, float width) {
    TextLayout layout{.fontSize = fontSize};
    // In ems: a width of 200 at size 40 is room for 5.
    const float room = width > 0 ? width / fontSize : std::numeric_limits<float>::infinity();
    while (!text.empty()) {
        layout.lines.push_back(takeLine(font, text, room, layout.splitsAWord));
        layout.extent.width = std::max(layout.extent.width, layout.lines.back().width * fontSize);
        layout.extent.height += font.lineHeight() * fontSize;
    }
    return layout;
}

TextLayout TextLayout::fitted(Font& font, std::u32string_view text, float fontSize, Size box) {
    const auto fits = [box](const TextLayout& layout) {
        return !layout.splitsAWord && (box.height <= 0 || layout.extent.height <= box.height);
    };
    if (TextLayout layout = wrapped(font, text, fontSize, box.width); fits(layout)) return layout;

    float small = std::min(kSmallestSize, fontSize);
    // Halves the gap between `small`, the answer so far, and `large`, which is ruled out. From 40,
    // where 23 is the largest that fits, it tries 23, 31, 27, 25 and 24. If nothing fits, the
    // smallest size is returned all the same.
    for (float large = std::ceil(fontSize); large - small > 1;) {
        const float middle = std::floor((small + large) / 2);
        (fits(wrapped(font, text, middle, box.width)) ? small : large) = middle;
    }
    return wrapped(font, text, small, box.width);
}

}  // namespace fennimore
