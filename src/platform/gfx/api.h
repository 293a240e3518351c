#pragma once

#include <cstdint>

#include "platform/gfx/direct3d.h"

namespace plat::gfx {

// The graphics root object from the installed host, with one reference.
Direct3D* direct3DCreate9(std::uint32_t sdkVersion);

}  // namespace plat::gfx
