/*
 * Turns key events into a table of pressed keys and copies it out on request; the pump in read()
 * comes back through onEvent() before the copy.
 */
#include "platform/sdl/sdl_key_state.h"

#include "platform/sdl/sdl_key_codes.h"

namespace plat::sdl {

void SdlKeyState::onEvent(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const std::uint8_t code = keyCodeOf(event.key.keysym.scancode);
    if (code == 0) return;
    // DirectInput marks a held key by its high bit; auto-repeat key-downs just write 0x80 again.
    keys_[code] = event.type == SDL_KEYDOWN ? 0x80 : 0x00;
}

void SdlKeyState::read(input::KeyState& keys)
{
    events_.pump(SDL_KEYDOWN, SDL_KEYUP);
    keys = keys_;
}

}  // namespace plat::sdl
