#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr int kLargestSide = 8192;

std::vector<Image> levelsOf(Image image, bool mipmapped) {
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    while (mipmapped && levels.back().pixels.size() > 1) levels.push_back(levels.back().halved());
    return levels;
}

}  // namespace

Texture::Texture(std::string file, std::string bytes, bool mipmapped) {
    // Only a PNG tells its size without being decoded.
    const auto header = PngHeader::read(bytes);
    const Image decoded = header ? Image{} : Image::decode(file, bytes);
    header_ = header.value_or(PngHeader{decoded.width, decoded.height});
    if (std::min(header_.width, header_.height) < 1 ||
        std::max(header_.width, header_.height) > kLargestSide) {
        throw FileError(file, "not of a size that can be drawn");
    }
    decode_ = [file = std::move(file), bytes = std::move(bytes), mipmapped] {
        try {
            return levelsOf(Image::decode(file, bytes), mipmapped);
        } catch (const FileError& error) {
            logError("{}", error.what());
            return levelsOf({1, 1, {Color::hex(0xff00ff)}}, false);
        }
    };
}

Texture::Texture(Image image) : header_{image.width, image.height} {
    decode_ = [image = std::move(image)] { return levelsOf(image, false); };
}

Texture::~Texture() {
    unload();
}

void Texture::unload() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    decoding_ = {};
}

Size Texture::sizeInPoints() const {
    return {std::round(box().width() / header_.pixelsPerPoint.x),
            std::round(box().height() / header_.pixelsPerPoint.y)};
}

Rect Texture::region(const Rect& pixels) const {
    const Rect whole = box();
    return {.left = pixels.left / whole.right,
            .bottom = pixels.top / whole.top,
            .right = pixels.right / whole.right,
            .top = pixels.bottom / whole.top};
}

bool Texture::decodeAhead() {
    if (name_ != 0) return true;
    if (!decoding_.valid()) decoding_ = std::async(std::launch::async, std::ref(decode_));
    return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::bind() {
    if (name_ == 0) upload();
    glBindTexture(GL_TEXTURE_2D, name_);
    for (const auto& [x, y, image] : std::exchange(patches_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

void Texture::upload() {
    const std::vector<Image> levels = decoding_.valid() ? decoding_.get() : decode_();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (int level = 0; const Image& image : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
}

}  // namespace fennimore
