#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/dsound/api.h"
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
    ASSERT_EQ(buffer->play(0, 0, DSBPLAY_LOOPING), plat::OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::uint32_t cursor = 0;
    buffer->getCurrentPosition(&cursor, nullptr);
    // The cursor moves as the mixer consumes, in real time.
    EXPECT_GT(cursor, 176400u / 10);
    EXPECT_LT(cursor, 176400u * 7 / 10);
    buffer->release();
    device->release();
}
