// The pictures in memory: image files by name, and the frames of the sprite sheets.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Service.h"
#include "engine/assets/Picture.h"

namespace fennimore {

class TextureCache : public Service<TextureCache> {
public:
    Picture picture(std::string_view file);
    /// Lets go of every file. Those that nodes still show stay intact, and are found again.
    void clear();

private:
    struct Entry {
        Picture held;
        std::weak_ptr<const PictureData> shown;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// One quarter (0 to 3, most significant first) of the key of the texture archives.
    void setArchiveKeyPart(int index, std::uint32_t part);

    /// False, after an error that names the file, when the sheet or its archive cannot be used.
    bool addSheet(std::string_view file);

    /// Of the sheets that are alternatives to one another, keeps ready only the one with this frame. The
    /// others still work, after a stutter.
    void chooseSheetOf(std::string_view name);

    bool has(std::string_view name) const { return frames_.contains(name); }
    Picture picture(std::string_view name);

private:
    void load(std::string_view file);

    std::array<unsigned char, 16> key_{};
    std::map<std::string, Picture, std::less<>> frames_;
    std::vector<std::shared_ptr<Texture>> alternatives_;
};

inline TextureCache& textures() {
    return TextureCache::current();
}

inline SpriteFrameCache& spriteFrames() {
    return SpriteFrameCache::current();
}

}  // namespace fennimore
