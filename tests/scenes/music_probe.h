#pragma once

#include <cstdint>
#include <vector>

#include "media/sound/music_stream.h"
#include "platform/fake/fake_dsound.h"

// What a stream holds to play: the first second from its loop point.
inline std::vector<std::uint8_t> musicPlayedBy(const MusicStream* music)
{
    auto* buffer = music != nullptr ? plat::fake::FakeDirectSoundSystem::streamBuffer(music->buffer) : nullptr;
    return buffer != nullptr ? buffer->contents() : std::vector<std::uint8_t>{};
}

// What a stream of the file plays when it starts.
inline std::vector<std::uint8_t> musicOpeningOf(plat::win::Window* window, const char* path)
{
    MusicStream stream;
    if (stream.open(window, path, 0.02) != 0) return {};
    return musicPlayedBy(&stream);
}
