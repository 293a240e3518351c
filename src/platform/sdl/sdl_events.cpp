/*
 * Hands each polled SDL event to the listeners in the order they registered.
 */
#include "platform/sdl/sdl_events.h"

namespace plat::sdl {

void SdlEvents::pump()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        for (auto& listener : listeners_) listener(event);
}

void SdlEvents::pump(std::uint32_t firstType, std::uint32_t lastType)
{
    // SDL_PeepEvents reads only what is already queued, so pending system events must be gathered
    // first.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, firstType, lastType) > 0)
        for (auto& listener : listeners_) listener(event);
}

}  // namespace plat::sdl
