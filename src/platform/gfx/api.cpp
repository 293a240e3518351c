/*
 * Passes the request straight to the current host's graphics back end.
 */
#include "platform/gfx/api.h"

#include "platform/gfx/backend.h"
#include "platform/host.h"

namespace plat::gfx {

Direct3D* direct3DCreate9(std::uint32_t sdkVersion) { return host().gfx().direct3DCreate9(sdkVersion); }

}  // namespace plat::gfx
