/*
 * Loads image files and encrypted sprite sheets and hands them out as shared pictures. An image is
 * loaded on its first request and then found again through its cache entry for as long as anyone
 * holds it; large ones let go stay in a list limited by size. A sheet is read from its property
 * list, its archive is decrypted, and its frames become pictures that share one texture. GPU work
 * is asked for only when a Renderer exists. The key parts must be set before a sheet is added, as
 * loading decrypts with them.
 */
#include "engine/assets/TextureCache.h"

#include <openssl/evp.h>

#include <utility>

#include "engine/EngineWork.h"
#include "engine/assets/Files.h"
#include "engine/assets/PropertyList.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace fennimore {
namespace {

constexpr float kLargePixels = 256 * 256;
/// The title's and the lot's backdrops, and a few more.
constexpr float kKeptBytes = 24 << 20;
constexpr Rect kWholeTexture{.left = 0, .bottom = 1, .right = 1, .top = 0};

float pixelsOf(const Texture& texture) {
    return texture.box().width() * texture.box().height();
}

/// Worth getting onto the GPU ahead of its first frame, and worth keeping once let go.
bool isLarge(const Texture& texture) {
    // Strictly more, so a texture of exactly 256 by 256 is not large.
    return pixelsOf(texture) > kLargePixels;
}

Picture solid(std::string_view name, Size size, Color color) {
    // One pixel is enough, as the picture's size in points is stored apart from its texture.
    auto texture = std::make_shared<Texture>(Image{.width = 1, .height = 1, .pixels = {color}});
    return std::make_shared<PictureData>(
        PictureData{std::string(name), std::move(texture), kWholeTexture, size});
}

Picture placeholder(std::string_view name) {
    return solid(name, {64, 64}, Color::hex(0xff00ff));
}

Picture loadPicture(std::string_view file) {
    const NamedWork work(file);
    try {
        auto bytes = files().read(file);
        if (!bytes) return placeholder(file);
        auto texture = std::make_shared<Texture>(std::string(file), std::move(*bytes));
        // A popup's pictures are then decoded side by side while the rest of it is built, and its backdrops
        // go to the GPU in bands over the frames before they are first drawn, if there are any.
        if (Renderer::exists()) {
            if (isLarge(*texture)) {
                Renderer::current().prepare(texture);
            } else {
                texture->decodeAhead();
            }
        }
        // Read before the texture is moved into the picture below.
        const Size size = texture->sizeInPoints();
        return std::make_shared<PictureData>(
            PictureData{std::string(file), std::move(texture), kWholeTexture, size});
    } catch (const FileError& error) {
        logError("{}", error.what());
        // The placeholder is cached like a real picture, so a damaged file is not read again at
        // every request.
        return placeholder(file);
    }
}

/// "FTEX", a nonce, the content under AES-128-GCM, its tag.
std::string openArchive(std::string_view file, std::string archive,
                        const std::array<unsigned char, 16>& key) {
    constexpr std::string_view kMagic = "FTEX";
    constexpr int kHeaderSize = kMagic.size() + 12;
    constexpr int kTagSize = 16;
    // The shortest archive accepted has 16 bytes of header and 16 of tag around empty content.
    if (archive.size() < kHeaderSize + kTagSize || !archive.starts_with(kMagic)) {
        throw FileError(file, "not a texture archive");
    }
    auto* const bytes = reinterpret_cast<unsigned char*>(archive.data());
    unsigned char* const content = bytes + kHeaderSize;
    const int size = static_cast<int>(archive.size()) - kHeaderSize - kTagSize;

    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
    int written = 0;
    // Decrypts in place, in the function's own copy. The tag has to be set before the final step,
    // which checks it; until that succeeds the decrypted bytes are unverified and must not be
    // used.
    const bool intact =
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_gcm(), nullptr, key.data(), bytes + kMagic.size()) &&
        EVP_DecryptUpdate(cipher.get(), content, &written, content, size) &&
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, content + size) &&
        EVP_DecryptFinal_ex(cipher.get(), content + size, &written) > 0;
    if (!intact) throw FileError(file, "damaged, or sealed with another key");
    // The tag goes first, while its offset from the end still holds. An archive of 100 bytes
    // leaves 68.
    archive.erase(archive.size() - kTagSize).erase(0, kHeaderSize);
    return archive;
}

}  // namespace

Picture framePicture(std::string_view name) {
    return spriteFrames().picture(name);
}

Picture filePicture(std::string_view name) {
    return textures().picture(name);
}

Picture plainPicture(Size size) {
    return solid("", size, kWhite);
}

Picture TextureCache::picture(std::string_view file) {
    Entry& entry = entries_[std::string(file)];
    // After clear() only the weak pointer is left. It still finds the picture if a node, kept_ or
    // ready_ holds it, which spares a second load.
    entry.held = entry.shown.lock();
    if (!entry.held) entry.shown = entry.held = loadPicture(file);
    return entry.held;
}

void TextureCache::loadAhead(std::string_view file) {
    keep(picture(file));
}

void TextureCache::keepReady(const std::vector<std::string>& files) {
    // The old pictures stay alive in before until the new list is filled, so a file named in both
    // is not loaded again.
    std::vector<Picture> before = std::exchange(ready_, {});
    for (const std::string& file : files) ready_.push_back(picture(file));
    // Those no longer named are let go as any other.
    for (Picture& picture : before) {
        if (isLarge(*picture->texture) && std::ranges::find(ready_, picture) == ready_.end())
            keep(std::move(picture));
    }
}

void TextureCache::clear() {
    for (auto& [file, entry] : entries_) {
        // Kept before the entry lets go, which might otherwise drop the last reference. Small
        // pictures survive only if held elsewhere.
        if (entry.held && isLarge(*entry.held->texture)) keep(entry.held);
        entry.held = nullptr;
    }
}

void TextureCache::keep(Picture picture) {
    // Removed first, so that a picture kept again moves to the front and is not counted twice.
    std::erase(kept_, picture);
    kept_.push_front(std::move(picture));
    float bytes = 0;
    // Sums sizes from the latest picture on, at 4 bytes a pixel. The first one over the limit
    // goes, with all older ones: six of 1024 by 1024 take exactly 24 MiB and fit, a seventh does
    // not.
    const auto fits = [&bytes](const Picture& kept) {
        bytes += pixelsOf(*kept->texture) * 4;
        return bytes <= kKeptBytes;
    };
    kept_.erase(std::ranges::find_if_not(kept_, fits), kept_.end());
}

void SpriteFrameCache::setArchiveKeyPart(int index, std::uint32_t part) {
    for (int byte = 0; byte < 4; ++byte) {
        // The highest byte comes first: part 0x01020304 at index 1 sets bytes 4 to 7 to 1, 2, 3,
        // 4. An index outside 0 to 3 makes at() throw.
        key_.at(static_cast<size_t>(index) * 4 + byte) = static_cast<unsigned char>(part >> (24 - 8 * byte));
    }
}

bool SpriteFrameCache::addSheet(std::string_view file) {
    try {
        load(file);
        return true;
    } catch (const FileError& error) {
        logError("{}", error.what());
        return false;
    }
}

void SpriteFrameCache::load(std::string_view file) {
    const NamedWork work(file);
    const Property sheet = Property::load(file);
    const std::string& archive = sheet["texture"].text();
    // A sheet file that does not exist ends here too, since a Missing property reads as empty
    // text.
    if (archive.empty()) throw FileError(file, "not a sprite sheet");
    auto sealed = files().read(archive);
    if (!sealed) throw FileError(archive, "cannot be read");
    const auto texture = std::make_shared<Texture>(archive, openArchive(archive, std::move(*sealed), key_),
                                                   sheet["mipmapped"].toBool());

    for (const Property& frame : sheet["frames"].items()) {
        const auto pixels = [&frame](size_t index) { return frame["pixels"].at(index).toFloat(); };
        const Size size{frame["size"].at(0).toFloat(), frame["size"].at(1).toFloat()};
        const Rect box = Rect::at({pixels(0), pixels(1)}, {pixels(2), pixels(3)});
        if (box.empty() || !texture->box().contains(box)) {
            throw FileError(file, fmt::format("the frame {} lies outside the texture", frame.key()));
        }
        // A frame of the same name from an earlier sheet is replaced.
        frames_[frame.key()] =
            std::make_shared<PictureData>(PictureData{frame.key(), texture, texture->region(box), size});
    }
    // Alternatives are not prepared on loading; that waits until chooseSheetOf picks one.
    if (sheet["alternative"].toBool()) {
        alternatives_.push_back(texture);
    } else if (Renderer::exists()) {
        Renderer::current().prepare(texture);
    }
}

// A software GL clears the room for a texture all at once, some 25 ms for a sheet, and that cannot be
// split over frames; so the new sheet takes over the old one's, where the two are alike, as the stages' are.
void SpriteFrameCache::chooseSheetOf(std::string_view name) {
    if (!Renderer::exists()) return;
    chosen_ = picture(name)->texture;
    for (const auto& texture : alternatives_) {
        if (texture == chosen_) continue;
        // The storage has to change hands before the old sheet is unloaded, or there would be none
        // left to take over.
        chosen_->takeStorageOf(*texture);
        Renderer::current().unload(texture);
    }
    Renderer::current().prepare(chosen_);
}

void SpriteFrameCache::decodeSheetOf(std::string_view name) {
    if (Renderer::exists()) picture(name)->texture->decodeAhead();
}

bool SpriteFrameCache::letGoOfUnchosen() {
    // Before a first choice, no sheet counts as unchosen.
    if (!Renderer::exists() || !chosen_) return true;
    bool decoding = false;
    for (const auto& texture : alternatives_) {
        if (texture == chosen_) continue;
        if (texture->isDecoding()) {
            decoding = true;  // else the main thread would wait for it
        } else {
            Renderer::current().unload(texture);
        }
    }
    // On false the caller has to ask again later, as a sheet still being decoded has not been
    // unloaded.
    return !decoding;
}

Picture SpriteFrameCache::picture(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    files().reportMissing(name);
    return placeholder(name);
}

}  // namespace fennimore
