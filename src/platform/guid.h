#pragma once

#include <cstdint>

namespace plat {

// The class, interface and parameter identities the sound stand-ins know.
// They are only ever compared, never stored in files, so the numbering is
// ours.
enum class Guid : std::uint8_t {
    Null,
    DirectMusicLoaderClass,
    DirectMusicPerformanceClass,
    DirectMusicSegmentClass,
    DirectMusicLoader8,
    DirectMusicPerformance8,
    DirectMusicSegment8,
    DirectSoundBuffer8,
    DirectMusicAllTypes,
    StandardMidiFile,
};

inline constexpr Guid GUID_NULL = Guid::Null;

}  // namespace plat
