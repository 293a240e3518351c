#pragma once

#include <cstdint>

// A RIFF/WAVE image as the sound layer builds it: an 18-byte format chunk
// without extra bytes, then the data chunk.
inline constexpr std::uint32_t WAVE_HEADER_BYTES = 46;

// Fills the first WAVE_HEADER_BYTES of `image` for `dataBytes` of PCM.
void writeWaveHeader(std::uint8_t* image, std::uint16_t channels, std::uint32_t samplesPerSec,
                     std::uint16_t bytesPerSample, std::uint32_t dataBytes);
