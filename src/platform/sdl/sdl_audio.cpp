/*
 * Opens one SDL audio device at the first call of dsound or dmusic, after which SDL pulls sound
 * from mixer_ through fill on its own thread. shutdown may be called more than once, and the
 * destructor calls it as well.
 */
#include "platform/sdl/sdl_audio.h"

#include <cstdint>
#include <cstdio>

namespace plat::sdl {

SdlAudio::~SdlAudio() { shutdown(); }

dsound::System& SdlAudio::dsound()
{
    start();
    return dsound_;
}

dmusic::System& SdlAudio::dmusic()
{
    start();
    return dmusic_;
}

void SdlAudio::start()
{
    if (started_) return;
    // Set before the outcome is known, so later calls neither retry a failed open nor reopen the
    // device after shutdown.
    started_ = true;
    if (open()) return;
    std::fprintf(stderr, "quell: no audio device (%s); running silent\n", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!open()) std::fprintf(stderr, "quell: SDL's dummy audio failed too: %s\n", SDL_GetError());
}

bool SdlAudio::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(AudioMixer::RATE);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = fill;
    wanted.userdata = &mixer_;
    SDL_AudioSpec obtained{};
    // Allowing no changes makes SDL convert for the hardware, so fill can count on the format
    // asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        // The second attempt must initialise audio afresh for the driver hint to take effect.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::fill(void* mixer, Uint8* stream, int bytes)
{
    // Two 16-bit channels make 4 bytes a frame, so 4096 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t));
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

void SdlAudio::shutdown()
{
    // Once the device is closed fill is not called again, so mixer_ must outlive this call.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

}  // namespace plat::sdl
