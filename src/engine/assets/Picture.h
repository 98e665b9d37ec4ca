// A picture is a region of a texture with a size in points. Asking for one never fails: what is
// missing or damaged is logged once and stands as a placeholder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace fennimore {

class Texture;

struct PictureData {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect region;  ///< in texture coordinates; `bottom` belongs to the picture's lower edge
    Size size;
};

using Picture = std::shared_ptr<const PictureData>;

/// A frame of the loaded sprite sheets.
Picture framePicture(std::string_view name);
/// An image file.
Picture filePicture(std::string_view name);
/// Plain white, to be tinted.
Picture plainPicture(Size size);

}  // namespace fennimore
