/*
 * Holds a caller back until the next point on a 60 Hz time grid.
 */
#include "platform/sdl/frame_pacer.h"

#include <SDL2/SDL.h>

namespace plat::sdl {

FramePacer::FramePacer()
    : frequency_(SDL_GetPerformanceFrequency()), period_(frequency_ / 60), lastTick_(SDL_GetPerformanceCounter())
{
}

void FramePacer::waitForRetrace()
{
    const std::uint64_t now = SDL_GetPerformanceCounter();
    std::uint64_t tick = lastTick_ + period_;
    // Late calls skip missed ticks and keep the phase: with lastTick_ 0, period 16 and now 40,
    // tick goes from 16 to 48, later than now.
    if (tick < now) tick += (now - tick) / period_ * period_ + period_;
    // Sleep most of the way, then spin the last millisecond or so.
    const std::uint64_t millisecond = frequency_ / 1000;
    for (std::uint64_t t = SDL_GetPerformanceCounter(); t + 2 * millisecond < tick; t = SDL_GetPerformanceCounter())
        SDL_Delay(static_cast<Uint32>((tick - t) / millisecond - 1));
    while (SDL_GetPerformanceCounter() < tick) {
    }
    lastTick_ = tick;
}

}  // namespace plat::sdl
