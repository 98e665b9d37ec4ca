#include "engine/audio/Mp3.h"

#include <SDL.h>
#include <mpg123.h>

#include <array>

#include "engine/assets/Files.h"
#include "engine/platform/Handle.h"

namespace fennimore {
namespace {

constexpr int kSampleBytes = sizeof(Samples::value_type);

Samples resampled(Samples samples, int rate, const std::string& path) {
    SDL_AudioCVT conversion;
    const int needed =
        SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, kSpeakers, rate, AUDIO_S16SYS, kSpeakers, kSampleRate);
    if (needed == 0) return samples;
    if (needed < 0) throw FileError(path, SDL_GetError());

    conversion.len = static_cast<int>(samples.size()) * kSampleBytes;
    samples.resize(samples.size() * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    if (SDL_ConvertAudio(&conversion) != 0) throw FileError(path, SDL_GetError());
    return {samples.begin(), samples.begin() + conversion.len_cvt / kSampleBytes};
}

}  // namespace

Samples decodeMp3(const std::string& path) {
    const Handle<mpg123_handle, mpg123_delete> decoder(mpg123_new(nullptr, nullptr));
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    long rate = 0;
    if (mpg123_open_fixed(decoder.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK) {
        throw FileError(path, "not an mp3 file");
    }

    Samples samples;
    std::array<Samples::value_type, 8192> block{};
    int status = MPG123_OK;
    while (status == MPG123_OK) {
        size_t bytes = 0;
        status = mpg123_read(decoder.get(), block.data(), sizeof block, &bytes);
        samples.insert(samples.end(), block.begin(), block.begin() + bytes / kSampleBytes);
    }
    if (status != MPG123_DONE) throw FileError(path, mpg123_strerror(decoder.get()));
    if (samples.empty()) throw FileError(path, "holds no sound");
    return resampled(std::move(samples), static_cast<int>(rate), path);
}

}  // namespace fennimore
