/*
 * Parses a RIFF/WAVE image into a format and a copy of its samples. parseWave checks the 12-byte
 * header, walks the chunks by their declared lengths, and then needs both a playable format and a
 * data chunk. The read helpers put little-endian values together byte by byte, so alignment does
 * not matter. They check no bounds, which leaves that to parseWave.
 */
#include "platform/dmusic/wave.h"

#include <algorithm>
#include <cstring>

namespace plat::dmusic {

namespace {

std::uint32_t read32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool isId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

dsound::WaveFormatEx readFormat(const std::uint8_t* p)
{
    dsound::WaveFormatEx f;
    f.formatTag = read16(p);
    f.channels = read16(p + 2);
    f.samplesPerSec = read32(p + 4);
    f.avgBytesPerSec = read32(p + 8);
    f.blockAlign = read16(p + 12);
    f.bitsPerSample = read16(p + 14);
    return f;
}

}  // namespace

std::optional<Wave> parseWave(const std::uint8_t* image, std::size_t size)
{
    if (image == nullptr || size < 12 || !isId(image, "RIFF") || !isId(image + 8, "WAVE")) return std::nullopt;
    // The image may be longer than its RIFF chunk says, or shorter.
    const std::uint64_t end = std::min<std::uint64_t>(size, std::uint64_t{read32(image + 4)} + 8);

    std::optional<dsound::WaveFormatEx> format;
    const std::uint8_t* data = nullptr;
    std::uint64_t dataBytes = 0;
    std::uint64_t pos = 12;
    // Eight bytes hold a chunk's id and length. The test also keeps end - body from wrapping below
    // zero.
    while (pos + 8 <= end) {
        const std::uint8_t* chunk = image + pos;
        const std::uint64_t declared = read32(chunk + 4);
        const std::uint64_t body = pos + 8;
        const std::uint64_t available = std::min(declared, end - body);
        if (isId(chunk, "fmt ")) {
            // readFormat reads 16 bytes, so a short or cut format chunk fails the whole image,
            // unlike a cut data chunk.
            if (declared < 16 || available < declared) return std::nullopt;
            format = readFormat(chunk + 8);
        } else if (isId(chunk, "data") && data == nullptr) {
            data = chunk + 8;
            dataBytes = available;
        }
        // An odd body has a pad byte, so a length of 5 moves on by 6. Using the declared length
        // takes pos past end after a cut chunk, which ends the loop.
        pos = body + declared + (declared & 1);
    }
    if (!format || data == nullptr || !dsound::playablePcm(*format)) return std::nullopt;

    Wave wave;
    wave.format = *format;
    // Drops an unfinished last frame: 10 bytes with a blockAlign of 4 keep 8.
    const std::uint64_t whole = dataBytes - dataBytes % format->blockAlign;
    wave.pcm.assign(data, data + whole);
    return wave;
}

}  // namespace plat::dmusic
