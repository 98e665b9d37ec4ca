// An image on its way to the GPU. A file is decoded only when something first draws it, so a game
// that draws nothing (the tests, mostly) needs neither pixels nor a GL context.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace fennimore {

class Texture {
public:
    /// From the bytes of an image file. Throws FileError when they are none.
    Texture(std::string file, std::string bytes, bool mipmapped = false);
    /// An image without pixels gives a texture that only patches fill.
    explicit Texture(Image image);
    /// Must come while the GL context that drew it is still there.
    ~Texture();

    /// In pixels, rows counted from the top.
    Rect box() const { return Rect::at({}, {header_.width, header_.height}); }
    Size sizeInPoints() const;
    /// The texture coordinates of a part of `box()`.
    Rect region(const Rect& pixels) const;
    bool isOpaque() const { return header_.opaque; }

    /// Decodes on another thread, unless that has begun. True once `bind` will not have to wait.
    bool decodeAhead();
    /// Overwrites some pixels, from the next `bind` on.
    void patch(int x, int y, Image image) { patches_.push_back({x, y, std::move(image)}); }
    void bind();
    /// Gives up the pixels. A file's are decoded anew when they are next needed.
    void unload();

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    void upload();

    PngHeader header_;
    std::function<std::vector<Image>()> decode_;  // gives the mipmap levels
    std::future<std::vector<Image>> decoding_;
    std::vector<Patch> patches_;
    unsigned name_ = 0;
};

}  // namespace fennimore
