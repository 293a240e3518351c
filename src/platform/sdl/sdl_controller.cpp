/*
 * Reads one SDL joystick and turns its axes, hats and buttons into the input layer's values. The
 * constructor takes the counts once and caps them at the input layer's limits; read loops up to
 * these counts and ignores controls beyond them.
 */
#include "platform/sdl/sdl_controller.h"

#include <algorithm>

namespace plat::sdl {

namespace {

// SDL reports an error as a negative count, which becomes 0 here. Cast without the max, -1 would
// turn into a huge number and come out as the full limit.
std::uint32_t count(int n, std::uint32_t most) { return std::min(static_cast<std::uint32_t>(std::max(n, 0)), most); }

// Hats in hundredths of a degree clockwise from north.
std::uint32_t hatAngle(Uint8 hat)
{
    switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    // A centred hat lands here, as does any combination not listed.
    default: return input::POV_CENTRED;
    }
}

}  // namespace

SdlController::SdlController(SDL_Joystick* joystick)
    : joystick_(joystick),
      axes_(count(SDL_JoystickNumAxes(joystick), input::JOYSTICK_AXES)),
      povs_(count(SDL_JoystickNumHats(joystick), input::JOYSTICK_POVS)),
      buttons_(count(SDL_JoystickNumButtons(joystick), input::JOYSTICK_BUTTONS))
{
}

// SDL closes every joystick itself when it shuts down.
SdlController::~SdlController()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickClose(joystick_);
}

bool SdlController::attached() const { return SDL_JoystickGetAttached(joystick_) == SDL_TRUE; }

// SDL refreshes all open joysticks in this call, not just this one.
void SdlController::update() { SDL_JoystickUpdate(); }

input::ControllerReading SdlController::read()
{
    input::ControllerReading reading;
    for (std::uint32_t i = 0; i < axes_; ++i) {
        const int raw = SDL_JoystickGetAxis(joystick_, static_cast<int>(i));
        // Shifts -32768..32767 to 0..65535 and scales that onto -1..1, so both ends are reached
        // exactly. A raw 0 gives about 0.000015 rather than 0.
        reading.axes[i] = (raw + 32768) / 65535.0 * 2.0 - 1.0;
    }
    for (std::uint32_t i = 0; i < povs_; ++i)
        reading.povs[i] = hatAngle(SDL_JoystickGetHat(joystick_, static_cast<int>(i)));
    for (std::uint32_t i = 0; i < buttons_; ++i)
        reading.buttons[i] = SDL_JoystickGetButton(joystick_, static_cast<int>(i)) != 0;
    return reading;
}

}  // namespace plat::sdl
