#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/dsound/api.h"
#include "platform/sdl/resampler.h"
#include "platform/sdl/sdl_host.h"

using namespace plat::dsound;

TEST(SdlAudio, WithoutAnAudioDeviceTheDummyDriverPlaysOnSilently)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    plat::sdl::SdlHost host;
    DirectSound* device = nullptr;
    ASSERT_EQ(directSoundCreate8(nullptr, &device, nullptr), plat::OK);
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");

    const WaveFormatEx format{WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
    BufferDesc desc;
    desc.size = 36;
    desc.bufferBytes = 176400;
    desc.format = &format;
    Buffer* buffer = nullptr;
    ASSERT_EQ(device->createSoundBuffer(&desc, &buffer, nullptr), plat::OK);
    const auto& mixer = host.audio().mixer();
    const std::uint64_t start = mixer.framesMixed();
    ASSERT_EQ(buffer->play(0, 0, DSBPLAY_LOOPING), plat::OK);
    // Waits on what the mixer consumed, not on the clock.
    while (mixer.framesMixed() < start + 44100 * 3 / 10) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::uint32_t cursor = 0;
    buffer->getCurrentPosition(&cursor, nullptr);
    // The resampler reads the buffer a block ahead of what it mixed.
    const std::uint64_t readBytes = (mixer.framesMixed() - start + plat::sdl::Resampler::BLOCK_FRAMES) * 4;
    // The cursor moves as the mixer consumes, and no further.
    EXPECT_GT(cursor, 176400u / 10);
    EXPECT_LE(cursor, std::min<std::uint64_t>(readBytes, desc.bufferBytes));
    buffer->release();
    device->release();
}
