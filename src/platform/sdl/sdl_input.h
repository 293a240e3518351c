#pragma once

#include <memory>

#include "platform/input/backend.h"
#include "platform/input/device_sources.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_key_state.h"

namespace plat::sdl {

// The input back end: the keyboard from SDL's key events, the controllers
// from SDL's raw joystick interface, listed in SDL's device order.
class SdlInput final : public input::Backend, public input::DeviceCatalog {
public:
    explicit SdlInput(SdlEvents& events);

    Result directInput8Create(win::Instance* instance, std::uint32_t version, input::DirectInput** out) override;

    std::shared_ptr<input::KeySource> keyboard() override { return keys_; }
    std::vector<input::ControllerEntry> controllers() override;
    std::shared_ptr<input::ControllerSource> openController(const input::Guid& instance) override;

private:
    std::shared_ptr<SdlKeyState> keys_;
};

}  // namespace plat::sdl
