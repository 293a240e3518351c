#include "ogg_test_files.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include <vorbis/vorbisenc.h>

#include "media/sound/vorbis_file.h"

std::vector<std::int16_t> sineTone(double hertz, double seconds, int channels, long rate, double amplitude)
{
    const auto frames = static_cast<std::size_t>(std::llround(seconds * static_cast<double>(rate)));
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(rate);
        const auto v = static_cast<std::int16_t>(std::lround(amplitude * 32767.0 * std::sin(2 * std::numbers::pi * hertz * t)));
        for (int c = 0; c < channels; ++c) out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

namespace {

void append(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string encodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, long rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.6f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t CHUNK = 1024;
    std::size_t start = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t count = std::min(CHUNK, frames - start);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(start + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] / 32768.0f;
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            start += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(out, page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<std::uint8_t> decodeOggFrom(const std::string& path, double seconds)
{
    std::vector<std::uint8_t> out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return out;
    OggVorbis_File vf;
    if (openOggVorbis(file, &vf) != 0) {
        std::fclose(file);
        return out;
    }
    ov_time_seek(&vf, seconds);
    char chunk[4096];
    int section = 0;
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
        if (sign == 0) continue;
        if (previousSign != 0 && sign != previousSign) ++crossings;
        previousSign = sign;
    }
    return crossings;
}
