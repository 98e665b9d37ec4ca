// Pixels in memory, and the image files they come from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace fennimore {

/// Rows from the top, colours premultiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Throws FileError.
    static Image decode(std::string_view file, std::string_view bytes);

    Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// The next mipmap level.
    Image halved() const;
    /// Throws FileError.
    void savePng(const std::string& path) const;
};

/// What a PNG says of itself before its pixels.
struct PngHeader {
    int width = 0;
    int height = 0;
    bool opaque = false;
    Vec2 pixelsPerPoint{1, 1};

    static std::optional<PngHeader> read(std::string_view bytes);
};

}  // namespace fennimore
