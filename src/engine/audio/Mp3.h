// Decodes mp3 files to 16-bit stereo at `kSampleRate`, the rate that the mixer plays at.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fennimore {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

/// Left and right in turn.
using Samples = std::vector<std::int16_t>;

/// A file read a block at a time. It leaves out the encoder's delay and padding, so that a loop has no gap.
/// Each call throws `FileError` when the file is not what it should be.
class Mp3Reader {
public:
    explicit Mp3Reader(const std::string& path);
    ~Mp3Reader();
    Mp3Reader(Mp3Reader&&) noexcept;
    Mp3Reader& operator=(Mp3Reader&&) noexcept;

    /// Fills `block` from its start and gives the number of samples put there, a whole number of pairs:
    /// fewer than it holds only at the end of the file.
    std::size_t read(std::span<std::int16_t> block);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

/// The whole file, as its reader gives it. Throws `FileError`, also for a file that holds no sound.
Samples decodeMp3(const std::string& path);

}  // namespace fennimore
