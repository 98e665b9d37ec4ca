// The pictures in memory: image files by name, and the frames of the sprite sheets.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/assets/Picture.h"

namespace fennimore {

class TextureCache : public Service<TextureCache> {
public:
    Picture picture(std::string_view file);
    /// Loads a picture that a screen to come shows first thing, so that its first frame need not wait for
    /// it. It is kept like a backdrop.
    void loadAhead(std::string_view file);
    /// Keeps these, which the screens that this one leads to at once show first thing, decoded and on the
    /// GPU, whatever is let go, until the next call names others.
    void keepReady(const std::vector<std::string>& files);
    /// Lets go of every file. Those that nodes still show stay intact, and are found again, and so are the
    /// last large ones let go, up to a few MB: the screens that the player goes back and forth between
    /// then open without decoding and uploading their backdrops again.
    void clear();

private:
    struct Entry {
        Picture held;
        std::weak_ptr<const PictureData> shown;
    };
    void keep(Picture picture);

    std::map<std::string, Entry, std::less<>> entries_;
    std::deque<Picture> kept_;  // the latest first
    std::vector<Picture> ready_;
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
    /// Begins to decode the sheet with this frame, for a `chooseSheetOf` to come.
    void decodeSheetOf(std::string_view name);
    /// Lets go of what a `decodeSheetOf` began for a `chooseSheetOf` that did not come. False while such a
    /// decoding runs on: it is left to end, not waited for.
    bool letGoOfUnchosen();

    bool has(std::string_view name) const { return frames_.contains(name); }
    Picture picture(std::string_view name);

private:
    void load(std::string_view file);

    std::array<unsigned char, 16> key_{};
    std::map<std::string, Picture, std::less<>> frames_;
    std::vector<std::shared_ptr<Texture>> alternatives_;
    std::shared_ptr<Texture> chosen_;
};

inline TextureCache& textures() {
    return TextureCache::current();
}

inline SpriteFrameCache& spriteFrames() {
    return SpriteFrameCache::current();
}

}  // namespace fennimore
