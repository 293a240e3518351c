#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dsound/types.h"

namespace plat::dmusic {

// The PCM a wave segment plays.
struct Wave {
    dsound::WaveFormatEx format;
    std::vector<std::uint8_t> pcm;  // whole frames only

    std::size_t frames() const { return format.blockAlign == 0 ? 0 : pcm.size() / format.blockAlign; }
};

// Reads a RIFF/WAVE image: chunks padded to even sizes, unknown chunks
// skipped, a data chunk cut short by the end of the image taken as far as
// it goes. Nothing unless it holds a playable PCM format and a data chunk.
std::optional<Wave> parseWave(const std::uint8_t* image, std::size_t size);

}  // namespace plat::dmusic
