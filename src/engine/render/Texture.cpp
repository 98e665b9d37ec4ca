/*
 * Turns the bytes of an image file, or an image already in memory, into one GL texture in stages.
 * The constructors only store `decode_`, which yields the levels; `decodeAhead` runs it on another
 * thread, `uploadPart` collects the result and copies it in portions, and `bind` completes
 * whatever is left. Between calls `levels_`, `level_` and `row_` hold the progress of the upload,
 * and `uploaded_` marks its end. `unload` goes back to the beginning, which works because
 * `decode_` stays.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/EngineWork.h"
#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr int kLargestSide = 8192;

// GL takes a mipmapped texture as complete only when its levels go down to a single pixel, hence
// the loop's end. An image with no pixels stays one empty level.
std::vector<Image> levelsOf(Image image, bool mipmapped) {
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    while (mipmapped && levels.back().pixels.size() > 1) levels.push_back(levels.back().halved());
    return levels;
}

}  // namespace

Texture::Texture(std::string file, std::string bytes, bool mipmapped) : file_(file), mipmapped_(mipmapped) {
    // Only a PNG tells its size without being decoded.
    const auto header = PngHeader::read(bytes);
    // Other formats are decoded here for their size alone; the pixels are dropped, and `decode_`
    // makes them again when they are needed.
    const Image decoded = header ? Image{} : Image::decode(file, bytes);
    header_ = header.value_or(PngHeader{decoded.width, decoded.height});
    if (std::min(header_.width, header_.height) < 1 ||
        std::max(header_.width, header_.height) > kLargestSide) {
        throw FileError(file, "not of a size that can be drawn");
    }
    // The closure owns the bytes and leaves them unchanged, so it can run again after `unload`.
    // The moves come last because the checks above still use `file`.
    decode_ = [file = std::move(file), bytes = std::move(bytes), mipmapped] {
        try {
            return levelsOf(Image::decode(file, bytes), mipmapped);
        } catch (const FileError& error) {
            // Caught here, since the future would otherwise throw it again from `get`, in the
            // middle of drawing. `header_` keeps the file's size, so the layout stays the same
            // around the one-pixel placeholder.
            logError("{}", error.what());
            return levelsOf({1, 1, {Color::hex(0xff00ff)}}, false);
        }
    };
}

Texture::Texture(Image image) : file_("a picture"), header_{image.width, image.height}, inMemory_(true) {
    decode_ = [image = std::move(image)] { return levelsOf(image, false); };
}

Texture::~Texture() {
    unload();
}

void Texture::unload() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    uploaded_ = false;
    // Letting go of a future from std::async waits for its thread, so no decoding outlives the
    // texture whose `decode_` it is running.
    decoding_ = {};
    levels_ = {};
}

// Rounded to whole points: 101 pixels at 2 pixels per point are 50.5, which becomes 51.
Size Texture::sizeInPoints() const {
    return {std::round(box().width() / header_.pixelsPerPoint.x),
            std::round(box().height() / header_.pixelsPerPoint.y)};
}

// Rows count downwards, so bottom and top change places. In a sheet 200 pixels high, a part with
// bottom 50 and top 100 gets bottom 0.5 and top 0.25.
Rect Texture::region(const Rect& pixels) const {
    const Rect whole = box();
    return {.left = pixels.left / whole.right,
            .bottom = pixels.top / whole.top,
            .right = pixels.right / whole.right,
            .top = pixels.bottom / whole.top};
}

bool Texture::decodeAhead() {
    if (uploaded_ || inMemory_ || !levels_.empty()) return true;
    if (!decoding_.valid()) {
        // The explicit policy matters: a deferred job would start only at `get`, and the polling
        // below would never find it ready.
        decoding_ = std::async(std::launch::async, [this] {
            auto levels = decode_();
            SDL_TLSCleanup();  // the thread ends with the job: else what SDL keeps for it, an error, leaks
            return levels;
        });
    }
    return decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::isDecoding() const {
    return decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool Texture::takeStorageOf(Texture& other) {
    const bool alike = other.header_.width == header_.width && other.header_.height == header_.height &&
                       other.mipmapped_ == mipmapped_;
    if (name_ != 0 || other.name_ == 0 || !alike) return false;
    // The name must move before `unload`, which would delete the storage with it. `uploaded_`
    // stays false here, so this texture's own pixels still get copied over the old ones.
    name_ = std::exchange(other.name_, 0);
    other.unload();
    return true;
}

void Texture::bind() {
    if (!uploaded_) uploadPart(std::numeric_limits<long>::max());
    glBindTexture(GL_TEXTURE_2D, name_);
    // Patches go on in the order they were added, so the later one wins where two overlap. They
    // change level 0 only.
    for (const auto& [x, y, image] : std::exchange(patches_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

// A software GL copies a large sheet for tens of milliseconds, so the copy goes in bands of rows, each
// frame taking a few. Every level's storage comes first, so that a band never reallocates it.
long Texture::uploadPart(long pixels) {
    if (uploaded_) return 0;
    const NamedWork work("uploading", file_);
    if (levels_.empty()) beginUpload();
    glBindTexture(GL_TEXTURE_2D, name_);
    long sent = 0;
    while (level_ < levels_.size() && sent < pixels) {
        const Image& image = levels_[level_];
        if (image.pixels.empty()) {  // left for patches to fill
            ++level_;
            continue;
        }
        const long width = std::max(image.width, 1);
        const long left = pixels - sent;
        // Rounds up to whole rows: with 1000 pixels left and a width of 300, 4 rows go, or fewer
        // if the level ends sooner. Adding `width - 1` before dividing would overflow for the huge
        // budget that `bind` passes.
        const int rows =
            static_cast<int>(std::min<long>(left / width + (left % width != 0), image.height - row_));
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level_), 0, row_, image.width, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data() + static_cast<ptrdiff_t>(row_) * image.width);
        sent += width * rows;
        row_ += rows;
        if (row_ == image.height) {
            ++level_;
            row_ = 0;
        }
    }
    if (level_ == levels_.size()) {
        levels_ = {};
        uploaded_ = true;
    }
    return sent;
}

// The pixels come from another thread: a picture decoded on the main thread would hold up its frame
// for as long as the decoding takes.
void Texture::beginUpload() {
    {
        const NamedWork work("waiting for the decoding of", file_);
        if (inMemory_) {
            levels_ = decode_();
        } else {
            // Does nothing if a decoding has begun; otherwise it starts one, so that `get` has a
            // valid future to wait on.
            decodeAhead();
            levels_ = decoding_.get();
        }
    }
    level_ = 0;
    row_ = 0;
    // A file that could not be decoded stands as a placeholder of another size.
    const Image& first = levels_.front();
    // Storage can be here already only through `takeStorageOf`, which compared the headers and not
    // the decoded levels.
    if (name_ != 0 && (first.width != header_.width || first.height != header_.height)) {
        glDeleteTextures(1, &name_);
        name_ = 0;
    }
    if (name_ == 0) makeStorage();
}

void Texture::makeStorage() {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // With a mipmap filter, a texture of one level would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels_.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // OpenGL ES 2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int level = 0; const Image& image : levels_) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
}

}  // namespace fennimore
