/*
 * Plugs SDL's device creation into the shared Direct3D object through one protected hook.
 */
#pragma once

#include "platform/gfx/direct3d.h"

namespace plat::sdl {

class SdlDirect3D final : public gfx::Direct3D {
protected:
    ~SdlDirect3D() override = default;
    Result makeDevice(const gfx::DeviceCreation& creation, gfx::Device** device) override;
};

}  // namespace plat::sdl
