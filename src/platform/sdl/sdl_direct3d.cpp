/*
 * Makes an SDL device for the window named in the presentation parameters, provided that window is
 * backed by SDL.
 */
#include "platform/sdl/sdl_direct3d.h"

#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_native_window.h"
#include "platform/win/window.h"

namespace plat::sdl {

Result SdlDirect3D::makeDevice(const gfx::DeviceCreation& creation, gfx::Device** device)
{
    auto* native = dynamic_cast<SdlNativeWindow*>(creation.parameters.deviceWindow->native());
    // The cast also gives null when the window has no native part. On either failure *device is
    // left untouched.
    if (native == nullptr) return INVALID_CALL;
    SdlDevice* made = SdlDevice::create(creation, native->sdlWindow());
    if (made == nullptr) return NOT_AVAILABLE;
    *device = made;
    return OK;
}

}  // namespace plat::sdl
