/*
 * Writes a 46-byte PCM WAVE header byte by byte in little-endian order, whatever the machine's own
 * order.
 */
#include "media/sound/wave_header.h"

#include <cstring>

namespace {

void put16(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::uint8_t* p, std::uint32_t v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}

}  // namespace

void writeWaveHeader(std::uint8_t* image, std::uint16_t channels, std::uint32_t samplesPerSec,
                     std::uint16_t bytesPerSample, std::uint32_t dataBytes)
{
    std::memcpy(image, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 46 - 8 = 38, plus the samples.
    put32(image + 4, dataBytes + 38);
    std::memcpy(image + 8, "WAVE", 4);
    std::memcpy(image + 12, "fmt ", 4);
    // An 18-byte format block: 16 bytes of PCM fields and the zero extra-size field at offset 36.
    put32(image + 16, 18);
    put16(image + 20, 1);
    put16(image + 22, channels);
    put32(image + 24, samplesPerSec);
    put32(image + 28, samplesPerSec * channels * bytesPerSample);
    put16(image + 32, channels * bytesPerSample);
    put16(image + 34, 8u * bytesPerSample);
    put16(image + 36, 0);
    std::memcpy(image + 38, "data", 4);
    put32(image + 42, dataBytes);
}
