/*
 * Shares the graphics layer's matrix and 3D vector, and adds a 2D vector and a quaternion with
 * exact equality.
 */
#pragma once

#include "platform/gfx/types.h"

namespace plat::gfxx {

using gfx::Matrix;
using gfx::Vector3;

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

// (0, 0, 0, 1), no turn, by default.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quaternion&) const = default;
};

}  // namespace plat::gfxx
