/*
 * Measures characters and turns them into textured glyphs with FreeType. Font::advance() reads
 * unscaled font units, while Font::glyph() picks a pixel size, looks in its cache and rasterises
 * on a miss. The image then goes to the GlyphAtlas that all fonts of a FontCache share, which
 * packs it onto a shelf. FontCache declares its library before its fonts, so the faces are closed
 * before the library is.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <array>

#include "engine/assets/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace fennimore {
namespace {

constexpr int kPageSide = 1024;
// Shelf heights are multiples of this, so glyphs of nearly equal height can share a shelf.
constexpr int kShelfStep = 8;

/// Glyphs are drawn from the first of these that has a pixel and a half for each point.
constexpr std::array kPixelsPerEm{18, 24, 32, 42, 56, 74, 98, 130, 172};

// Size 20 asks for 30 pixels and gets 32; size 120 asks for 180 and gets the last step, 172.
int pixelsPerEmFor(float size) {
    const auto found = std::ranges::lower_bound(kPixelsPerEm, size * 1.5f, std::less{});
    return found == kPixelsPerEm.end() ? kPixelsPerEm.back() : *found;
}

/// 0 when the font lacks it. A no-break space is set as a plain one, which every font has.
FT_UInt indexIn(FT_Face face, char32_t character) {
    return FT_Get_Char_Index(face, character == U'\u00a0' ? U' ' : character);
}

using Shape = Handle<FT_GlyphRec, FT_Done_Glyph>;

/// FreeType's transformations give a new glyph and leave the old one to its owner.
void replace(Shape& shape, auto transformation) {
    FT_Glyph result = shape.get();
    // A failed transformation leaves the shape as it was, which is why rasterise() checks the
    // format afterwards.
    if (transformation(&result) == 0 && result != shape.get()) shape.reset(result);
}

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

Glyph GlyphAtlas::add(Image image, const Rect& box) {
    // An image that fits no page becomes a blank glyph.
    if (std::max(image.width, image.height) > kPageSide) return {};
    Shelf& shelf = shelfFor(image.width, image.height);
    const int x = shelf.used;
    shelf.used += image.width;
    // Half of the clear border is left out, so that filtering never reaches a neighbour.
    const Rect pixels = Rect::at({x, shelf.y}, {image.width, image.height}).grown(-1);
    shelf.page->patch(x, shelf.y, std::move(image));
    return {shelf.page, shelf.page->region(pixels), box};
}

// The reference holds only until the next call, since a new shelf may move the others.
GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up: 21 becomes 24, and 16 stays 16.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }
    // pageUsed_ describes the last page only. Earlier pages get no new shelves, but their open
    // ones are still searched above.
    if (pages_.empty() || pageUsed_ + height > kPageSide) {
        pages_.push_back(std::make_unique<Texture>(Image{kPageSide, kPageSide}));
        pageUsed_ = 0;
    }
    pageUsed_ += height;
    return shelves_.emplace_back(Shelf{pages_.back().get(), pageUsed_ - height, height, 0});
}

Font::Font(FT_Library library, GlyphAtlas& atlas, std::string file)
    : library_(library), atlas_(atlas), file_(std::move(file)), bytes_(files().read(file_).value_or("")) {
    FT_Face face = nullptr;
    // FreeType reads from this memory without copying it, so bytes_ must stay unchanged while the
    // face is open. It is declared before face_ and therefore destroyed after it.
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()), std::ssize(bytes_), 0,
                       &face);
    face_.reset(face);
    if (face && FT_IS_SCALABLE(face)) {
        lineHeight_ = static_cast<float>(face->height) / static_cast<float>(face->units_per_EM);
    } else if (!bytes_.empty()) {
        face_ = nullptr;
        logError("{}: not a scalable font", file_);
    }
}

void Font::close(FT_Face face) {
    FT_Done_Face(face);
}

float Font::advance(char32_t character) {
    // Without a face each character takes half an em.
    if (!face_) return 0.5f;
    // The entry is made once per character, so FreeType is asked, and a missing glyph logged, only
    // the first time.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const FT_UInt index = indexIn(face_.get(), character);
        if (index == 0) logWarning("missing glyph: U+{:04X} in {}", static_cast<unsigned>(character), file_);
        FT_Fixed units = 0;
        FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    }
    return entry->second;
}

const Glyph& Font::glyph(char32_t character, float size, float grow) {
    const int pixelsPerEm = pixelsPerEmFor(size);
    // Growth is rounded to quarter pixels so that close values share a cache entry. Growing by 1
    // at size 20 and 32 pixels gives 6.4, hence 6 quarters. `size` is a divisor and must not be 0.
    const auto quarters = static_cast<int>(std::lround(4 * grow * static_cast<float>(pixelsPerEm) / size));
    const auto [entry, isNew] = glyphs_.try_emplace({character, pixelsPerEm, quarters});
    // A blank result is cached too, so a failure is not tried again.
    if (isNew && face_) entry->second = rasterise(character, pixelsPerEm, quarters);
    return entry->second;
}

Glyph Font::rasterise(char32_t character, int pixelsPerEm, int growQuarterPixels) {
    FT_Glyph loaded = nullptr;
    if (FT_Set_Pixel_Sizes(face_.get(), 0, pixelsPerEm) ||
        FT_Load_Glyph(face_.get(), indexIn(face_.get(), character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &loaded)) {
        return {};
    }
    Shape shape(loaded);
    if (FT_Stroker created = nullptr; growQuarterPixels > 0 && FT_Stroker_New(library_, &created) == 0) {
        const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(created);
        // The radius is in 64ths of a pixel, so 16 make a quarter: 6 quarters give 96, or 1.5
        // pixels.
        FT_Stroker_Set(created, FT_Fixed{16} * growQuarterPixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        replace(shape,
                [created](FT_Glyph* glyph) { return FT_Glyph_StrokeBorder(glyph, created, false, false); });
    }
    replace(shape,
            [](FT_Glyph* glyph) { return FT_Glyph_To_Bitmap(glyph, FT_RENDER_MODE_NORMAL, nullptr, false); });
    // If rendering failed, the shape is still an outline and the cast below would be invalid.
    if (shape->format != FT_GLYPH_FORMAT_BITMAP) return {};

    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape.get());
    const auto width = static_cast<int>(rendered.bitmap.width);
    const auto height = static_cast<int>(rendered.bitmap.rows);
    if (width == 0) return {};

    // A 20 by 30 bitmap becomes 24 by 34. The atlas region leaves out one pixel on each side, and
    // the box below grows by one to match it, both 22 by 32.
    constexpr int kBorder = 2;
    Image image{width + 2 * kBorder, height + 2 * kBorder};
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows lie `pitch` bytes apart, which need not equal the width. Coverage goes into all
            // four channels, giving white with premultiplied alpha.
            const std::uint8_t ink = rendered.bitmap.buffer[y * rendered.bitmap.pitch + x];
            image.pixels[(y + kBorder) * image.width + x + kBorder] = {ink, ink, ink, ink};
        }
    }
    // `top` counts upwards from the baseline, so a top of 25 and a height of 30 put the lower edge
    // at -5.
    const Rect pixels = Rect::at({rendered.left, rendered.top - height}, {width, height}).grown(kBorder - 1);
    const float em = 1.f / static_cast<float>(pixelsPerEm);
    return atlas_.add(std::move(image), Transform::of({}, 0, {em, em})(pixels));
}

FontCache::FontCache() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library);
}

void FontCache::close(FT_Library library) {
    FT_Done_FreeType(library);
}

Font& FontCache::file(std::string_view name) {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    // The font is built inside its map node, which never moves, so references handed out earlier
    // survive later loads.
    return fonts_.try_emplace(std::string(name), library_.get(), atlas_, std::string(name)).first->second;
}

}  // namespace fennimore
