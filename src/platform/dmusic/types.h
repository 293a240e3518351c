/*
 * Defines the identifiers and values that the DirectMusic calls are checked against, and the
 * descriptor of a load request.
 */
#pragma once

#include <cstdint>

#include "platform/guid.h"

namespace plat::dmusic {

inline constexpr Guid CLSID_DirectMusicLoader = Guid::DirectMusicLoaderClass;
inline constexpr Guid CLSID_DirectMusicPerformance = Guid::DirectMusicPerformanceClass;
inline constexpr Guid CLSID_DirectMusicSegment = Guid::DirectMusicSegmentClass;
inline constexpr Guid IID_IDirectMusicLoader8 = Guid::DirectMusicLoader8;
inline constexpr Guid IID_IDirectMusicPerformance8 = Guid::DirectMusicPerformance8;
inline constexpr Guid IID_IDirectMusicSegment8 = Guid::DirectMusicSegment8;
// setSearchDirectory takes this as well as the segment class; the loading calls accept the segment
// class alone.
inline constexpr Guid GUID_DirectMusicAllTypes = Guid::DirectMusicAllTypes;
inline constexpr Guid GUID_StandardMIDIFile = Guid::StandardMidiFile;

inline constexpr std::uint32_t CLSCTX_INPROC = 0x3;

// The one type createStandardAudioPath accepts; initAudio also takes 0.
inline constexpr std::uint32_t DMUS_APATH_DYNAMIC_STEREO = 8;
inline constexpr std::uint32_t DMUS_AUDIOF_ALL = 0x3F;
inline constexpr std::uint32_t DMUS_PCHANNEL_ALL = 0xFFFFFFFB;
inline constexpr std::uint32_t DMUS_PATH_BUFFER = 0x6000;
// A segment with n repeats plays n + 1 times, except for this value, which playSegmentEx passes to
// the sink as 0.
inline constexpr std::uint32_t DMUS_SEG_REPEAT_INFINITE = 0xFFFFFFFF;
inline constexpr std::uint32_t DMUS_SEGF_DEFAULT = 0x4000;

inline constexpr std::uint32_t DMUS_OBJ_CLASS = 0x0002;
inline constexpr std::uint32_t DMUS_OBJ_MEMORY = 0x0400;

// What the loader is asked for: only objects from memory are offered.
struct ObjectDesc {
    std::uint32_t size = 0;
    // getObject needs the class and memory bits together, 0x0402; further bits are ignored.
    std::uint32_t validData = 0;
    Guid guidClass = GUID_NULL;
    std::int64_t memLength = 0;
    // Borrowed for the call: the samples are copied into the wave, so the caller may free the
    // block afterwards.
    const std::uint8_t* memData = nullptr;
};

class SegmentState;  // never handed out: plays are not tracked per state

}  // namespace plat::dmusic
