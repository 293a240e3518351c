#pragma once

#include "platform/gfxx/math_types.h"

// The animation's pose math: keys are blended here and poses turned into
// frame matrices and back. Row vectors, translation in row 3.
namespace plat::gfxx {

// Scale, then rotation, then translation.
Matrix transformationMatrix(const Vector3& scale, const Quaternion& rotation, const Vector3& translation);

Vector3 lerp(const Vector3& a, const Vector3& b, float t);
// Spherical interpolation along the shorter arc.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);

// The inverse of transformationMatrix for matrices without shear: a mirror
// is carried by a negative x scale. A zero scale gives the identity rotation.
void decompose(const Matrix& matrix, Vector3* scale, Quaternion* rotation, Vector3* translation);

}  // namespace plat::gfxx
