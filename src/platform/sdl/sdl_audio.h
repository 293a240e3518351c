#pragma once

#include <SDL2/SDL.h>

#include "platform/dmusic/system.h"
#include "platform/dsound/system.h"
#include "platform/sdl/audio_mixer.h"

namespace plat::sdl {

// The one SDL audio device and the sound stand-ins that play through it.
// The device opens at the first use of either; when none can be opened,
// SDL's dummy driver takes its place and the game runs silent.
class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    dsound::System& dsound();
    dmusic::System& dmusic();
    const AudioMixer& mixer() const { return mixer_; }
    // Closes the device; the host does this before SDL quits.
    void shutdown();

private:
    void start();
    bool open();
    static void fill(void* mixer, Uint8* stream, int bytes);

    AudioMixer mixer_;
    dsound::System dsound_{&mixer_};
    dmusic::System dmusic_{&mixer_};
    bool started_ = false;
    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace plat::sdl
