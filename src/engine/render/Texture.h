// An image on its way to the GPU. A file is decoded only when something is about to draw it, so that a
// game that draws nothing (the tests, mostly) needs neither pixels nor a GL context, and always on another
// thread, so that the main thread at most waits for it.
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
    /// Whether a decoding on the other thread has yet to end. `unload` would wait for it.
    bool isDecoding() const;
    /// Whether it holds pixels, decoded or on the GPU, or is decoding them.
    bool holdsPixels() const { return decoding_.valid() || !levels_.empty() || name_ != 0; }
    /// Goes on with the upload, by whole rows, until about this many pixels have gone to the GPU, and gives
    /// the number that went. Wants the pixels decoded (`decodeAhead`).
    long uploadPart(long pixels);
    /// Whether the upload must first make room on the GPU, which a software GL does all at once.
    bool needsStorage() const { return name_ == 0; }
    /// On the GPU to its last row, so that drawing it will not stall.
    bool isUploaded() const { return uploaded_; }
    /// Takes over the room on the GPU of a texture of the same size and kind, which is let go, so that the
    /// upload only copies. False, with nothing done, where the two differ or this one has room already.
    bool takeStorageOf(Texture& other);
    /// Overwrites some pixels, from the next `bind` on.
    void patch(int x, int y, Image image) { patches_.push_back({x, y, std::move(image)}); }
    /// Finishes the upload first: a picture is never drawn in part.
    void bind();
    /// Gives up the pixels. A file's are decoded anew when they are next needed.
    void unload();

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    void beginUpload();
    void makeStorage();

    std::string file_;  // for the frame log
    PngHeader header_;
    bool mipmapped_ = false;
    bool inMemory_ = false;                       // its pixels need no decoding
    std::function<std::vector<Image>()> decode_;  // gives the mipmap levels
    std::future<std::vector<Image>> decoding_;
    std::vector<Patch> patches_;
    unsigned name_ = 0;  // its room on the GPU, for every level
    bool uploaded_ = false;
    std::vector<Image> levels_;  // those of an upload under way
    size_t level_ = 0;           // the first with rows still to go
    int row_ = 0;
};

}  // namespace fennimore
