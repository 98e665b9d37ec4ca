/*
 * Turns an mp3 file into 16-bit stereo samples through mpg123. The decoder struct holds the open
 * handle and the path that its errors name; the reader passes blocks on to it, and the whole-file
 * function runs a reader until a block comes back short, which is the sign of the end.
 */
#include "engine/audio/Mp3.h"

#include <mpg123.h>

#include "engine/assets/Files.h"
#include "engine/platform/Handle.h"

namespace fennimore {
namespace {

constexpr int kSampleBytes = sizeof(Samples::value_type);
constexpr std::size_t kBlockSamples = 8192;

}  // namespace

struct Mp3Reader::Decoder {
    std::string path;
    Handle<mpg123_handle, mpg123_delete> file{mpg123_new(nullptr, nullptr)};

    /// A file at another rate is resampled by the decoder itself, which keeps it gapless.
    explicit Decoder(std::string name) : path(std::move(name)) {
        if (!file) throw FileError(path, "no decoder");
        mpg123_param(file.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
        mpg123_param(file.get(), MPG123_FORCE_RATE, kSampleRate, 0);
        if (mpg123_open_fixed(file.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK) {
            throw FileError(path, "not an mp3 file");
        }
        // Asking for the format makes mpg123 look for the first frame, so a file without one fails
        // here and not in a later read.
        long rate = 0;
        if (mpg123_getformat(file.get(), &rate, nullptr, nullptr) != MPG123_OK || rate != kSampleRate)
            throw FileError(path, "not an mp3 file");
    }

    std::size_t read(std::span<Samples::value_type> into) {
        std::size_t filled = 0;
        for (int status = MPG123_OK; filled < into.size() && status == MPG123_OK;) {
            const auto rest = into.subspan(filled);
            size_t bytes = 0;
            status = mpg123_read(file.get(), rest.data(), rest.size_bytes(), &bytes);
            if (status != MPG123_OK && status != MPG123_DONE)
                throw FileError(path, mpg123_strerror(file.get()));
            // Success without bytes would repeat for ever. The last bytes may come together with
            // `MPG123_DONE`, so they are still counted below.
            if (bytes == 0 && status == MPG123_OK) break;
            filled += bytes / kSampleBytes;
        }
        return filled;
    }
};

Mp3Reader::Mp3Reader(const std::string& path) : decoder_(std::make_unique<Decoder>(path)) {}

Mp3Reader::~Mp3Reader() = default;
Mp3Reader::Mp3Reader(Mp3Reader&&) noexcept = default;
Mp3Reader& Mp3Reader::operator=(Mp3Reader&&) noexcept = default;

std::size_t Mp3Reader::read(std::span<std::int16_t> block) {
    return decoder_->read(block);
}

Samples decodeMp3(const std::string& path) {
    Mp3Reader reader(path);
    Samples samples;
    // Grows by a block, then cuts off what was not filled: 20000 samples come as 8192, 8192 and
    // 3616. Exactly 16384 take a third read, which gives 0.
    for (std::size_t got = kBlockSamples; got == kBlockSamples;) {
        samples.resize(samples.size() + kBlockSamples);
        got = reader.read(std::span(samples).last(kBlockSamples));
        samples.resize(samples.size() - kBlockSamples + got);
    }
    if (samples.empty()) throw FileError(path, "holds no sound");
    return samples;
}

}  // namespace fennimore
