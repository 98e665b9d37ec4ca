/*
 * Turns the bytes of an image file into premultiplied RGBA pixels, shrinks and saves such
 * pictures, and reads a PNG's size, opacity and density without decoding it. The signature decides
 * the route: PNGs go through libpng, the rest through SDL_image. Both decoders deliver straight
 * alpha, and the premultiplying happens once, after either.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>

#include "engine/assets/Files.h"
#include "engine/platform/Handle.h"

namespace fennimore {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// The cast keeps bytes above 127 from being sign-extended into the higher bits. The bytes 00 00 01
// 2C give 300.
std::uint32_t bigEndian(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Straight into the picture's own pixels: through a surface, a stage's sheet would take 25 MB more while it
// is copied out of it.
Image decodePng(std::string_view file, std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0)
        throw FileError(file, png.message);
    // Set between the two reads, this makes libpng convert palette, grey or 16-bit files to four
    // bytes a pixel, the size the buffer is given.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        throw FileError(file, png.message);
    }
    return image;
}

Image decodeOther(std::string_view file, std::string_view bytes) {
    // Once, and before two threads can race to do it.
    [[maybe_unused]] static const int kReady = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // RGBA32 names the byte order in memory, whatever the machine's endianness, so the pixels can
    // be read as Color below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed load and a failed conversion alike, since either leaves the surface null.
    if (!surface) throw FileError(file, SDL_GetError());
    const auto* first = static_cast<const Color*>(surface->pixels);
    // Copied as one run: rows of four-byte pixels have no padding between them.
    return {surface->w, surface->h, {first, first + static_cast<size_t>(surface->w) * surface->h}};
}

}  // namespace

Image Image::decode(std::string_view file, std::string_view bytes) {
    Image image = bytes.starts_with(kPngSignature) ? decodePng(file, bytes) : decodeOther(file, bytes);
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
    return image;
}

// Averages blocks of 2 x 2. An odd last row or column is left out, so a width of 5 becomes 2, but
// a side of 1 stays 1. A 1 x 1 picture yields another, so a caller building levels must stop by
// itself.
Image Image::halved() const {
    Image half{std::max(1, width / 2), std::max(1, height / 2)};
    half.pixels.reserve(static_cast<size_t>(half.width) * half.height);
    // With a side of 1 the block takes the same pixel twice instead of reaching past the edge.
    const int right = width > 1 ? 1 : 0;
    const int down = height > 1 ? 1 : 0;
    for (int y = 0; y < 2 * half.height; y += 2) {
        for (int x = 0; x < 2 * half.width; x += 2) {
            const Color block[] = {at(x, y), at(x + right, y), at(x, y + down), at(x + right, y + down)};
            const auto mean = [&block](std::uint8_t Color::*channel) {
                // Adding 2 rounds to nearest: 1, 1, 0, 0 gives 1 rather than 0. The sum is an int,
                // so four bytes cannot overflow it.
                return static_cast<std::uint8_t>(
                    (block[0].*channel + block[1].*channel + block[2].*channel + block[3].*channel + 2) / 4);
            };
            half.pixels.push_back({mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)});
        }
    }
    return half;
}

void Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) std::memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(Color));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw FileError(path, SDL_GetError());
}

// Walks the chunks by their lengths and succeeds only on reaching IEND, so it needs the whole
// file: one cut short gives nullopt even if its size was already read.
std::optional<PngHeader> PngHeader::read(std::string_view bytes) {
    constexpr size_t kChunkFrame = 12;  // length, type and checksum
    constexpr char kColourWithoutAlpha = 2;
    constexpr float kPointsPerMetre = 72 / 0.0254f;
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;

    PngHeader header;
    for (bytes.remove_prefix(kPngSignature.size()); bytes.size() >= kChunkFrame;) {
        const size_t length = bigEndian(bytes, 0);
        // Compared this way round, the subtraction cannot wrap, as the loop ensures 12 bytes, and
        // the data taken below lies wholly within the file.
        if (length > bytes.size() - kChunkFrame) break;
        const std::string_view type = bytes.substr(4, 4);
        const std::string_view data = bytes.substr(8, length);
        if (type == "IHDR" && length == 13) {
            header.width = static_cast<int>(bigEndian(data, 0));
            header.height = static_cast<int>(bigEndian(data, 4));
            // Byte 9 is the colour type. Grey and palette pictures count as not opaque, and a
            // later tRNS chunk withdraws the claim for the others.
            header.opaque = data[9] == kColourWithoutAlpha;
        } else if (type == "tRNS") {
            header.opaque = false;
        } else if (type == "pHYs" && length == 9 && data[8] == 1 && bigEndian(data, 0) &&
                   bigEndian(data, 4)) {
            // Unit 1 means pixels per metre; with another unit or a zero density the default of 1
            // stays. 5669 pixels per metre come to about 2 per point.
            header.pixelsPerPoint = Vec2{bigEndian(data, 0), bigEndian(data, 4)} * (1 / kPointsPerMetre);
        } else if (type == "IEND") {
            return header;
        }
        bytes.remove_prefix(kChunkFrame + length);
    }
    return std::nullopt;
}

}  // namespace fennimore
