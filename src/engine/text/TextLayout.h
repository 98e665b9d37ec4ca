// Breaks UTF-8 text into lines, and finds the size at which it fits a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace fennimore {

class Font;

/// What is not UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

struct TextLayout {
    struct Line {
        std::u32string text;
        float width = 0;  ///< in ems
    };

    std::vector<Line> lines;
    float fontSize = 0;
    Size extent;
    bool splitsAWord = false;

    /// Lines break at blanks where they can. A width of 0 is no limit.
    static TextLayout wrapped(Font& font, std::u32string_view text, float fontSize, float width);
    /// At the largest whole size, up to `fontSize`, at which the text fits with no word split.
    static TextLayout fitted(Font& font, std::u32string_view text, float fontSize, Size box);
};

}  // namespace fennimore
