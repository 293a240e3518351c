#include "platform/sdl/sdl_events.h"

namespace plat::sdl {

void SdlEvents::pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        for (auto& listener : listeners_) listener(event);
}

}  // namespace plat::sdl
