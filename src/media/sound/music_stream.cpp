/*
 * Streams an Ogg Vorbis file through a looping DirectSound buffer. open prepares the device,
 * decoder and buffer, fills the buffer once and starts the refill thread; play then sets the
 * buffer going. The thread watches the play cursor and rewrites the half that playback has left.
 * Decoder and lock fields have no mutex: open uses them before the thread starts, and release
 * touches them only after joining it.
 */
#include "media/sound/music_stream.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/dsound/api.h"
#include "platform/fs/path_lookup.h"

using namespace plat::dsound;

// Only overwrites the fields and frees nothing, so release calls it after everything has been
// given back.
void MusicStream::reset()
{
    directSound = nullptr;
    buffer = nullptr;
    bufferDesc = BufferDesc{};
    waveFormat = WaveFormatEx{};
    vorbisFile = OggVorbis_File{};
    bufferSeconds = 0;
    lockPtr1 = nullptr;
    lockPtr2 = nullptr;
    lockBytes1 = 0;
    lockBytes2 = 0;
    loopStart = 0;
    running = 1;
}

int MusicStream::open(plat::win::Window* window, const char* path, double loopFrom)
{
    // Ends any earlier stream and its thread before the fields are reused.
    release();
    if (plat::failed(directSoundCreate8(nullptr, &directSound, nullptr))) return -1;
    if (plat::failed(directSound->setCooperativeLevel(window, DSSCL_PRIORITY))) return -2;

    bufferSeconds = 1;
    std::FILE* file = plat::fs::openFile(path, "rb");
    if (file != nullptr && openOggVorbis(file, &vorbisFile) != 0) {
        std::fclose(file);
        file = nullptr;
    }
    const vorbis_info* info = file != nullptr ? ov_info(&vorbisFile, -1) : nullptr;
    if (info == nullptr) {
        release();
        return -3;
    }

    waveFormat.formatTag = WAVE_FORMAT_PCM;
    waveFormat.channels = static_cast<std::uint16_t>(info->channels);
    waveFormat.samplesPerSec = static_cast<std::uint32_t>(info->rate);
    waveFormat.bitsPerSample = 16;
    // Two bytes per 16-bit sample, so a stereo frame takes 4 bytes.
    waveFormat.blockAlign = static_cast<std::uint16_t>(waveFormat.channels * 2);
    waveFormat.avgBytesPerSec = waveFormat.blockAlign * waveFormat.samplesPerSec;
    waveFormat.size = 0;
    bufferDesc.size = 36;
    bufferDesc.flags = 0;
    // One second of sound: 44100 Hz stereo gives 176400 bytes, or 88200 for each half.
    bufferDesc.bufferBytes = static_cast<std::uint32_t>(bufferSeconds) * waveFormat.avgBytesPerSec;
    bufferDesc.reserved = 0;
    bufferDesc.format = &waveFormat;
    bufferDesc.algorithm3d = plat::GUID_NULL;
    // The layer's buffers are already the DirectSound 8 kind.
    if (plat::failed(directSound->createSoundBuffer(&bufferDesc, &buffer, nullptr))) {
        release();
        return -4;
    }

    loopStart = loopFrom;
    if (plat::failed(buffer->lock(0, 0, &lockPtr1, &lockBytes1, &lockPtr2, &lockBytes2, DSBLOCK_ENTIREBUFFER))) {
        release();
        return -5;
    }
    ov_time_seek(&vorbisFile, loopStart);
    // No looping on the first fill: a file shorter than the buffer leaves silence behind its end,
    // and the thread goes back to the loop point at its first refill.
    fill(false, nullptr);
    buffer->unlock(lockPtr1, lockBytes1, lockPtr2, lockBytes2);

    running = 1;
    // Started last, since the thread reads the buffer, its size and the decoder without further
    // checks.
    thread = std::thread(refillThread, this);
    return 0;
}

void MusicStream::play()
{
    if (buffer != nullptr) buffer->play(0, 0, DSBPLAY_LOOPING);
}

std::uint32_t MusicStream::fill(bool loop, bool* ended)
{
    if (lockPtr1 == nullptr) {
        if (ended != nullptr) *ended = true;
        return 0;
    }
    if (ended != nullptr) *ended = false;
    char* region = static_cast<char*>(lockPtr1);
    // Silence first, so whatever the decoder does not reach plays as nothing instead of old sound.
    std::memset(region, 0, lockBytes1);

    std::uint32_t written = 0;
    bool justLooped = false;
    while (written < lockBytes1) {
        int section = 0;
        // Capped by the space left, so the last read cannot run past the locked region.
        const int wanted = static_cast<int>(std::min(MUSIC_CHUNK_BYTES, lockBytes1 - written));
        // The arguments after the length ask for little-endian, 2-byte, signed samples, matching
        // waveFormat.
        const long read = ov_read(&vorbisFile, region + written, wanted, 0, 2, 1, &section);
        if (read > 0) {
            written += static_cast<std::uint32_t>(read);
            justLooped = false;
            continue;
        }
        // A decoding error or a hole: the rest of the region stays silent.
        if (read < 0) break;
        if (!loop) {
            if (ended != nullptr) *ended = true;
            break;
        }
        // Nothing after the loop point, or no way back to it: without this
        // the fill would never end.
        if (justLooped || ov_time_seek(&vorbisFile, loopStart) != 0) break;
        // Cleared by the next successful read, so a short loop may repeat several times within one
        // fill.
        justLooped = true;
    }
    return written;
}

bool MusicStream::refillHalf(std::uint32_t offset, std::uint32_t bytes)
{
    if (plat::failed(buffer->lock(offset, bytes, &lockPtr1, &lockBytes1, &lockPtr2, &lockBytes2, 0))) return false;
    fill(true, nullptr);
    buffer->unlock(lockPtr1, lockBytes1, lockPtr2, lockBytes2);
    return true;
}

unsigned MusicStream::refillThread(MusicStream* stream)
{
    if (stream->running == 0) return 0;
    const std::uint32_t half = stream->bufferDesc.bufferBytes / 2;
    // Tells which half is to be rewritten next. The first fill covered both, so the first half
    // comes up once the cursor has left it.
    bool secondHalfDue = false;
    for (;;) {
        // Real time: the virtual clock of the tests belongs to the main thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(MUSIC_POLL_MS));
        std::uint32_t cursor = 0;
        // An unreadable cursor says nothing about which half is free.
        if (plat::succeeded(stream->buffer->getCurrentPosition(&cursor, nullptr))) {
            // With halves of 88200 bytes, a cursor at 90000 refills the first half, and a later
            // one at 500 refills the second. A failed lock leaves the flag unchanged, so the same
            // half is tried again at the next poll.
            if (!secondHalfDue && cursor >= half)
                secondHalfDue = stream->refillHalf(0, half);
            else if (secondHalfDue && cursor < half)
                secondHalfDue = !stream->refillHalf(half, half);
        }
        if (stream->running == 0) return 0;
    }
}

void MusicStream::release()
{
    if (buffer != nullptr) buffer->stop();
    // The thread must be finished before the buffer and decoder it uses are released. It looks at
    // the flag after each sleep, so the wait can last a poll interval plus a refill.
    if (thread.joinable()) {
        running = 0;
        thread.join();
    }
    if (buffer != nullptr) buffer->release();
    if (directSound != nullptr) directSound->release();
    // A zeroed data source marks a decoder that was never opened or has been cleared.
    if (vorbisFile.datasource != nullptr) ov_clear(&vorbisFile);
    reset();
}
