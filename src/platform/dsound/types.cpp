/*
 * Accepts a PCM format only when its block size and byte rate agree with its other fields.
 */
#include "platform/dsound/types.h"

namespace plat::dsound {

bool playablePcm(const WaveFormatEx& f)
{
    if (f.formatTag != WAVE_FORMAT_PCM) return false;
    if (f.channels != 1 && f.channels != 2) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    if (f.samplesPerSec < DSBFREQUENCY_MIN || f.samplesPerSec > DSBFREQUENCY_MAX) return false;
    // For 16-bit stereo this is 2 * 16 / 8 = 4, so 44100 Hz needs 176400 bytes a second.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
    return f.avgBytesPerSec == f.samplesPerSec * f.blockAlign;
}

}  // namespace plat::dsound
