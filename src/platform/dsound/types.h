#pragma once

#include <cstdint>

#include "platform/guid.h"

namespace plat::dsound {

struct WaveFormatEx {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t size = 0;  // extra format bytes
};

struct BufferDesc {
    std::uint32_t size = 0;
    std::uint32_t flags = 0;
    std::uint32_t bufferBytes = 0;
    std::uint32_t reserved = 0;
    const WaveFormatEx* format = nullptr;
    Guid algorithm3d = GUID_NULL;
};

struct EffectDesc;  // buffer effects: none are offered, only clearing them

inline constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

inline constexpr std::uint32_t DSSCL_NORMAL = 1;
inline constexpr std::uint32_t DSSCL_PRIORITY = 2;

inline constexpr std::uint32_t DSBPLAY_LOOPING = 0x00000001;
inline constexpr std::uint32_t DSBLOCK_ENTIREBUFFER = 0x00000002;

inline constexpr std::uint32_t DSBSIZE_MIN = 4;
inline constexpr std::uint32_t DSBSIZE_MAX = 0x0FFFFFFF;
inline constexpr std::uint32_t DSBFREQUENCY_MIN = 100;
inline constexpr std::uint32_t DSBFREQUENCY_MAX = 200000;

inline constexpr Guid IID_IDirectSoundBuffer8 = Guid::DirectSoundBuffer8;

// True for the PCM formats the layer plays: 8-bit unsigned or 16-bit signed,
// mono or stereo, with consistent block and byte rates.
bool playablePcm(const WaveFormatEx& format);

}  // namespace plat::dsound
