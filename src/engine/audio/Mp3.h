// Decodes mp3 files to 16-bit stereo at `kSampleRate`, the rate that the mixer plays at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fennimore {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

/// Left and right in turn.
using Samples = std::vector<std::int16_t>;

/// Leaves out the encoder's delay and padding, so that a loop has no gap. Throws `FileError`.
Samples decodeMp3(const std::string& path);

}  // namespace fennimore
