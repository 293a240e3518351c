/*
 * Offers the graphics entry point that hands out SDL's Direct3D object.
 */
#pragma once

#include "platform/gfx/backend.h"

namespace plat::sdl {

class SdlGfx final : public gfx::Backend {
public:
    gfx::Direct3D* direct3DCreate9(std::uint32_t sdkVersion) override;
};

}  // namespace plat::sdl
