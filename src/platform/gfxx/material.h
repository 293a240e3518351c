#pragma once

#include "platform/gfx/types.h"

namespace plat::gfxx {

using gfx::ColorValue;
using gfx::Material;

// A material as a model file gives it: the texture name is null when the
// material names none.
struct ExtendedMaterial {
    Material MatD3D;
    const char* pTextureFilename = nullptr;
};

}  // namespace plat::gfxx
