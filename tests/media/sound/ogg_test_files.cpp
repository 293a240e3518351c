/*
 * Makes the sounds the tests run on and the bytes they are compared with. A tone goes from
 * sineTone() through encodeOggVorbis() into a file, and decodeOggFrom() reads it back with
 * libvorbisfile. Vorbis is lossy, so exact comparisons need this decoding and not the samples that
 * were encoded.
 */
#include "ogg_test_files.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "format/ogg_vorbis.h"
#include "media/sound/vorbis_file.h"

std::vector<std::int16_t> sineTone(double hertz, double seconds, int channels, long rate, double amplitude)
{
    const auto frames = static_cast<std::size_t>(std::llround(seconds * static_cast<double>(rate)));
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(rate);
        // Peaks at 16384 for an amplitude of 0.5; above 1.0 the value would no longer fit 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(amplitude * 32767.0 * std::sin(2 * std::numbers::pi * hertz * t)));
        for (int c = 0; c < channels; ++c) out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

std::string encodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, long rate, std::uint32_t serial)
{
    std::vector<float> interleaved(samples.size());
    // Maps -32768..32767 to the range from -1 to just below 1.
    for (std::size_t i = 0; i < samples.size(); ++i) interleaved[i] = samples[i] / 32768.0f;
    const material::Bytes bytes = material::encodeOggVorbis(
        interleaved.data(), samples.size() / static_cast<std::size_t>(channels), channels, rate, 0.6f, serial);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> decodeOggFrom(const std::string& path, double seconds)
{
    std::vector<std::uint8_t> out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return out;
    OggVorbis_File vf;
    if (openOggVorbis(file, &vf) != 0) {
        // A failed open leaves the file to be closed here; after a successful one that is left to
        // ov_clear().
        std::fclose(file);
        return out;
    }
    ov_time_seek(&vf, seconds);
    char chunk[4096];
    int section = 0;
    // ov_read returns 0 at the end and a negative code for an error or a gap; both stop the loop
    // and keep what was decoded so far.
    long got = 0;
    while ((got = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section)) > 0) out.insert(out.end(), chunk, chunk + got);
    ov_clear(&vf);
    return out;
}

std::size_t zeroCrossings(const std::uint8_t* pcm, std::size_t frames, int channels)
{
    std::size_t crossings = 0;
    int previousSign = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* p = pcm + i * static_cast<std::size_t>(channels) * 2;
        const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
        const int sign = v > 0 ? 1 : v < 0 ? -1 : 0;
        // A zero changes no sign: 5, 0, -3 is one crossing and 5, 0, 3 is none.
        if (sign == 0) continue;
        if (previousSign != 0 && sign != previousSign) ++crossings;
        previousSign = sign;
    }
    return crossings;
}
