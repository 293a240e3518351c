/*
 * Presents an SDL joystick as a ControllerSource whose control counts stay fixed for its lifetime.
 */
#pragma once

#include <SDL2/SDL.h>

#include "platform/input/device_sources.h"

namespace plat::sdl {

// One opened joystick of SDL's raw joystick interface.
class SdlController final : public input::ControllerSource {
public:
    // Takes over an already open joystick, which the destructor closes if SDL's joystick subsystem
    // is still running.
    explicit SdlController(SDL_Joystick* joystick);
    ~SdlController() override;
    // A copy would close the same joystick a second time.
    SdlController(const SdlController&) = delete;
    SdlController& operator=(const SdlController&) = delete;

    std::uint32_t axisCount() const override { return axes_; }
    std::uint32_t povCount() const override { return povs_; }
    std::uint32_t buttonCount() const override { return buttons_; }
    bool attached() const override;
    void update() override;
    input::ControllerReading read() override;

private:
    SDL_Joystick* joystick_;
    std::uint32_t axes_;
    std::uint32_t povs_;
    std::uint32_t buttons_;
};

}  // namespace plat::sdl
