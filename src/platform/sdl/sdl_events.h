#pragma once

#include <SDL2/SDL.h>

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

private:
    std::vector<Listener> listeners_;
};

}  // namespace plat::sdl
