/*
 * Converts PCM frames to stereo floats, stepping by blockAlign and reading any sample width other
 * than 8 bits as 16-bit little-endian.
 */
#include "platform/sdl/pcm_frames.h"

namespace plat::sdl {

namespace {

float sampleAt(const std::uint8_t* p, std::uint16_t bits)
{
    // Byte 128 is silence: 0 gives -1 and 255 gives about 0.992.
    if (bits == 8) return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    // The cast to int16_t brings back the sign: bytes 00 80 make 0x8000, which is -32768 and gives
    // -1.
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
    return static_cast<float>(value) / 32768.0f;
}

}  // namespace

void toStereoFloat(const std::uint8_t* pcm, const dsound::WaveFormatEx& format, std::size_t frames, float* out)
{
    const std::size_t sampleBytes = format.bitsPerSample / 8;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* frame = pcm + i * format.blockAlign;
        const float left = sampleAt(frame, format.bitsPerSample);
        const float right = format.channels == 2 ? sampleAt(frame + sampleBytes, format.bitsPerSample) : left;
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
}

}  // namespace plat::sdl
