#pragma once

#include <cstdint>

#include "audio/stereo.h"
#include "core/bytes.h"

namespace material {

// Interleaved samples (full scale at +-1) as an Ogg Vorbis file at the given
// quality (-0.1 .. 1.0). The stream's serial number is fixed so the same
// signal always gives the same bytes.
Bytes encodeOggVorbis(const float* interleaved, std::size_t frames, int channels, long rate, float quality,
                      std::uint32_t serial);
// The game's form: 44 100 Hz, two channels.
Bytes encodeOggVorbis(const Stereo& signal, float quality, std::uint32_t serial);

}  // namespace material
