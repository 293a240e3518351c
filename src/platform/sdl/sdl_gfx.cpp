/*
 * Creates the Direct3D object only for the expected SDK version; another version yields null.
 */
#include "platform/sdl/sdl_gfx.h"

#include "platform/gfx/device_constants.h"
#include "platform/sdl/sdl_direct3d.h"

namespace plat::sdl {

gfx::Direct3D* SdlGfx::direct3DCreate9(std::uint32_t sdkVersion)
{
    return sdkVersion == gfx::D3D_SDK_VERSION ? new SdlDirect3D : nullptr;
}

}  // namespace plat::sdl
