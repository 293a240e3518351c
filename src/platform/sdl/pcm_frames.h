#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dsound/types.h"

namespace plat::sdl {

// Turns frames of a playable PCM format into interleaved stereo floats in
// -1..1: mono is heard on both sides, 8-bit samples are unsigned.
void toStereoFloat(const std::uint8_t* pcm, const dsound::WaveFormatEx& format, std::size_t frames, float* out);

}  // namespace plat::sdl
