#pragma once

#include <cstdint>
#include <memory>

#include "platform/dmusic/audio_path.h"
#include "platform/dmusic/loader.h"
#include "platform/dmusic/performance.h"
#include "platform/dmusic/segment.h"
#include "platform/dsound/buffer.h"
#include "platform/win/types.h"

enum SoundKind : std::uint16_t {
    SOUND_UNKNOWN = 0,
    SOUND_MIDI = 1,
    SOUND_WAV = 2,
    SOUND_OGG = 3,
};

// One sound effect with its own performance and path, so that effects
// overlap while a repeated one restarts.
class Sound {
public:
    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Message boxes of the effect are owned by `owner` (the main window).
    bool open(plat::win::Window* owner);
    bool activatePath();
    bool load(const char* path, plat::win::Window* owner);
    static SoundKind kindOf(const char* path);
    // count 0 repeats until stopped. 2 when nothing is loaded, else 1.
    int play(int count);
    // 2 when nothing is loaded, 1 when stopped, 0 when stopping failed.
    int stop(std::int64_t time, std::uint32_t flags);

    plat::dmusic::Performance* performance = nullptr;
    plat::dmusic::Segment* segment = nullptr;
    plat::dmusic::AudioPath* audioPath = nullptr;
    plat::dsound::Buffer* buffer = nullptr;
    std::unique_ptr<std::uint8_t[]> waveImage;  // lives as long as the segment
    std::uint16_t loaded = 0;
    std::uint16_t kind = SOUND_UNKNOWN;

    // One loader serves every effect (see DirectAudioInit).
    static plat::dmusic::Loader* loader;

private:
    bool playable() const { return loaded != 0 && performance != nullptr && segment != nullptr; }
    bool loadSegment(const char* path, plat::win::Window* owner);
};
