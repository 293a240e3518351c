#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace plat::sdl {

// The key code of the key at this position on the keyboard; 0 for keys the
// game's key codes do not name.
std::uint8_t keyCodeOf(SDL_Scancode scancode);

}  // namespace plat::sdl
