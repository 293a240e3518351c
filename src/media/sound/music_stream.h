#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "media/sound/vorbis_file.h"
#include "platform/dsound/buffer.h"
#include "platform/dsound/direct_sound.h"
#include "platform/dsound/types.h"
#include "platform/win/types.h"

inline constexpr std::uint32_t MUSIC_CHUNK_BYTES = 4096;
inline constexpr std::uint32_t MUSIC_POLL_MS = 16;

// Background music decoded while it plays: a one-second looping buffer whose
// halves a refill thread rewrites after playback has left them, going back
// to the loop point at the end of the file.
class MusicStream {
public:
    MusicStream() { reset(); }
    ~MusicStream() { release(); }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    void reset();
    // 0, or -1 (device), -2 (cooperative level), -3 (file), -4 (buffer),
    // -5 (lock). Leaves the buffer filled and stopped, and the refill thread
    // running.
    int open(plat::win::Window* window, const char* path, double loopStart);
    // Starts looping; nothing when open failed.
    void play();
    // Decodes into the first region of the last lock; bytes written.
    std::uint32_t fill(bool loop, bool* ended);
    static unsigned refillThread(MusicStream* stream);
    // Stops, waits for the thread, releases everything and resets; safe on a
    // stream that never opened.
    void release();

    plat::dsound::DirectSound* directSound = nullptr;
    plat::dsound::Buffer* buffer = nullptr;
    plat::dsound::BufferDesc bufferDesc;
    plat::dsound::WaveFormatEx waveFormat;  // what bufferDesc points at
    OggVorbis_File vorbisFile;              // open while its data source is set
    std::int32_t bufferSeconds = 0;
    void* lockPtr1 = nullptr;
    void* lockPtr2 = nullptr;
    std::uint32_t lockBytes1 = 0;
    std::uint32_t lockBytes2 = 0;
    std::thread thread;
    std::atomic<std::uint8_t> running{1};
    double loopStart = 0;

private:
    bool refillHalf(std::uint32_t offset, std::uint32_t bytes);
};
