#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace plat::sdl {

// Every SDL event passes through here once, so each part of the back end
// (windows, keyboard, controllers) sees the events it needs.
class SdlEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Drains SDL's queue to the listeners.
    void pump();
    // Drains only the events of types first..last, leaving the others queued
    // for the next full pump.
    void pump(std::uint32_t firstType, std::uint32_t lastType);

private:
    std::vector<Listener> listeners_;
};

}  // namespace plat::sdl
