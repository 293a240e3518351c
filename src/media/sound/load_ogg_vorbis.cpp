/*
 * Decodes an Ogg Vorbis file into one memory block laid out as a WAVE file. The stream's duration
 * gives the block's size, samples are decoded behind the space kept for the header, and the header
 * is written last, when the real byte count is known. The caller's pointer receives the block only
 * on success.
 */
#include "media/sound/load_ogg_vorbis.h"

#include <climits>
#include <cmath>
#include <new>

#include "media/sound/vorbis_file.h"
#include "media/sound/wave_header.h"
#include "platform/fs/path_lookup.h"
#include "platform/win/api.h"

namespace {

constexpr const char* FOPEN_TEXT =
    "oggファイルの読み込みに失敗しました。\n"
    "ファイル名かファイルパスが間違っている可能性があります。\n"
    "ファイル名とパスをチェックしてください。\n"
    "アプリケーションを終了します。";
constexpr const char* FOPEN_CAPTION = "LoadOggVorbis :: fopen Error !!";

// The image's PCM capacity from the stream's length; nothing when the length
// is unknown or too large to hold.
bool pcmCapacity(OggVorbis_File& vf, const vorbis_info& info, int bytesPerSample, std::uint32_t& capacity)
{
    const double seconds = ov_time_total(&vf, -1);
    // ov_time_total returns a negative code when the stream cannot be seeked.
    if (seconds < 0) return false;
    // For example, 2.5 seconds of 44100 Hz stereo at 2 bytes per sample gives 441000 bytes.
    const double bytes = std::ceil(seconds * static_cast<double>(info.rate) * info.channels * bytesPerSample);
    // The negated test also rejects NaN. The limit keeps both the total with the header and the
    // int length passed to ov_read in range.
    if (!(bytes <= static_cast<double>(INT_MAX - WAVE_HEADER_BYTES))) return false;
    capacity = static_cast<std::uint32_t>(bytes);
    return true;
}

}  // namespace

bool LoadOggVorbis(const char* path, int bytesPerSample, std::unique_ptr<std::uint8_t[]>& image,
                   std::uint32_t& size, plat::win::Window* owner)
{
    image.reset();
    if (bytesPerSample != 1 && bytesPerSample != 2) return false;

    std::FILE* file = plat::fs::openFile(path, "rb");
    if (file == nullptr) {
        plat::win::messageBox(owner, FOPEN_TEXT, FOPEN_CAPTION, plat::win::MB_OK | plat::win::MB_ICONWARNING);
        return false;
    }
    OggVorbis_File vf;
    if (openOggVorbis(file, &vf) != 0) {
        // A failed open leaves the file with us; once it succeeds, ov_clear closes it, as on the
        // later exits.
        std::fclose(file);
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    std::uint32_t capacity = 0;
    if (info == nullptr || !pcmCapacity(vf, *info, bytesPerSample, capacity)) {
        ov_clear(&vf);
        return false;
    }
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[capacity + WAVE_HEADER_BYTES]);
    if (!buffer) {
        ov_clear(&vf);
        return false;
    }

    // WAVE keeps 8-bit samples unsigned and 16-bit ones signed.
    const int isSigned = bytesPerSample == 2 ? 1 : 0;
    std::uint32_t written = 0;
    // ov_read hands back only a small piece per call, so it is repeated until the capacity is
    // filled or the stream ends.
    while (written < capacity) {
        int section = 0;
        const long r = ov_read(&vf, reinterpret_cast<char*>(buffer.get() + WAVE_HEADER_BYTES + written),
                               static_cast<int>(capacity - written), 0, bytesPerSample, isSigned, &section);
        if (r == 0) break;
        // Negative results include gaps in the data, so a damaged file is refused as a whole.
        if (r < 0) {
            ov_clear(&vf);
            return false;
        }
        written += static_cast<std::uint32_t>(r);
    }

    // Uses the bytes actually decoded, which can be fewer than the capacity. It must run before
    // ov_clear, because info points into the stream's own data.
    writeWaveHeader(buffer.get(), static_cast<std::uint16_t>(info->channels), static_cast<std::uint32_t>(info->rate),
                    static_cast<std::uint16_t>(bytesPerSample), written);
    ov_clear(&vf);
    image = std::move(buffer);
    size = written + WAVE_HEADER_BYTES;
    return true;
}
