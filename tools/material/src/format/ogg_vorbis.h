#pragma once

#include <cstdint>

#include "audio/stereo.h"
#include "core/bytes.h"

namespace material {

// The signal as an Ogg Vorbis file (44 100 Hz, two channels) at the given
// quality (-0.1 .. 1.0). The stream's serial number is fixed so the same
// signal always gives the same bytes.
Bytes encodeOggVorbis(const Stereo& signal, float quality, std::uint32_t serial);

}  // namespace material
