/*
 * Encodes float samples as an Ogg Vorbis stream in memory. The Stereo overload interleaves its
 * channels and calls the general one, which writes the headers, feeds the samples in chunks and
 * moves each finished block through packets into pages appended to the result. An empty result
 * means the encoder refused the settings.
 */
#include "format/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace material {

namespace {

void appendPage(Bytes& out, const ogg_page& page)
{
    // The page only points into the stream's own storage, so its bytes are copied before the next
    // stream call.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

Bytes encodeOggVorbis(const Stereo& signal, float quality, std::uint32_t serial)
{
    std::vector<float> interleaved(signal.size() * 2);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Both channels are read up to signal.size(), giving the order L0, R0, L1, R1.
        interleaved[2 * i] = signal.left[i];
        interleaved[2 * i + 1] = signal.right[i];
    }
    return encodeOggVorbis(interleaved.data(), signal.size(), 2, SAMPLE_RATE, quality, serial);
}

Bytes encodeOggVorbis(const float* interleaved, std::size_t frames, int channels, long rate, float quality,
                      std::uint32_t serial)
{
    Bytes out;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "quell_material");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    // The three headers go in this order ahead of any audio. The flush below forces out a
    // part-filled page, so audio starts on a fresh one as the format requires.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    const std::size_t chunk = 1024;
    std::size_t written = 0;
    for (bool finishing = false; !finishing;) {
        // 2500 frames go in as 1024, 1024 and 452; the next pass finds n = 0 and ends the stream.
        // With no frames the first pass does so.
        const std::size_t n = std::min(chunk, frames - written);
        if (n == 0) {
            // No more samples: the encoder closes the stream.
            vorbis_analysis_wrote(&dsp, 0);
            // A flag rather than a break, because the blocks released by the end mark still have
            // to be drained below.
            finishing = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            const auto width = static_cast<std::size_t>(channels);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t c = 0; c < width; ++c)
                    buffer[c][i] = std::clamp(interleaved[(written + i) * width + c], -1.0f, 1.0f);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            written += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here because the bitrate manager hands the packets out in the
            // loop below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
    // Cleared in reverse order of set-up: the block depends on the DSP state and that on info,
    // which therefore goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace material
