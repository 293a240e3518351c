#pragma once

#include "platform/input/device_sources.h"
#include "platform/sdl/sdl_events.h"

namespace plat::sdl {

// The keyboard as SDL's key events leave it, kept by key code. Events pushed
// into SDL's queue count like typed ones.
class SdlKeyState final : public input::KeySource {
public:
    explicit SdlKeyState(SdlEvents& events) : events_(events) {}

    void onEvent(const SDL_Event& event);
    // Takes the key events waiting in SDL's queue first.
    void read(input::KeyState& keys) override;

private:
    SdlEvents& events_;
    input::KeyState keys_{};
};

}  // namespace plat::sdl
