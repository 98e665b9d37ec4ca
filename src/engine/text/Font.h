// Fonts, and the atlas in which their glyphs wait to be drawn. Measures are in ems, so that text can
// be laid out at any size without rasterising anything.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Service.h"
#include "engine/platform/Handle.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace fennimore {

struct Image;
class Texture;

struct Glyph {
    Texture* texture = nullptr;  ///< none for a blank
    Rect region;
    Rect box;  ///< in ems, from the pen on the baseline
};

/// Pages that are filled shelf by shelf. The game's texts are finite, so nothing is ever evicted.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    Glyph add(Image image, const Rect& box);

private:
    struct Shelf {
        Texture* page;
        int y;
        int height;
        int used;
    };
    Shelf& shelfFor(int width, int height);

    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    int pageUsed_ = 0;
};

class Font {
public:
    /// A file that is missing or damaged is reported, and gives a font of blanks.
    Font(FT_LibraryRec_* library, GlyphAtlas& atlas, std::string file);

    float lineHeight() const { return lineHeight_; }
    /// A character that the font lacks is logged once.
    float advance(char32_t character);
    /// Fine enough to be shown at `size` points, its shape grown by `grow` points all round.
    const Glyph& glyph(char32_t character, float size, float grow);

private:
    static void close(FT_FaceRec_* face);
    Glyph rasterise(char32_t character, int pixelsPerEm, int growQuarterPixels);

    FT_LibraryRec_* library_;
    GlyphAtlas& atlas_;
    std::string file_;
    std::string bytes_;
    Handle<FT_FaceRec_, close> face_;
    float lineHeight_ = 1;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

class FontCache : public Service<FontCache> {
public:
    FontCache();

    Font& file(std::string_view name);
    /// There is one system font, whatever name is asked for.
    Font& system(std::string_view /*name*/) { return file("system.ttf"); }

private:
    static void close(FT_LibraryRec_* library);

    Handle<FT_LibraryRec_, close> library_;
    GlyphAtlas atlas_;
    std::map<std::string, Font, std::less<>> fonts_;
};

inline FontCache& fonts() {
    return FontCache::current();
}

}  // namespace fennimore
