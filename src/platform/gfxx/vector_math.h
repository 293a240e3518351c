#pragma once

#include "platform/gfxx/math_types.h"

// Vector operations of the utility library. Each writes its result through
// the first argument and returns it; inputs may alias the output.
namespace plat::gfxx {

float vec3Length(const Vector3* v);
float vec3Dot(const Vector3* a, const Vector3* b);
Vector3* vec3Cross(Vector3* out, const Vector3* a, const Vector3* b);
Vector3* vec3Subtract(Vector3* out, const Vector3* a, const Vector3* b);
// A zero vector stays zero.
Vector3* vec3Normalize(Vector3* out, const Vector3* v);
// (x, y, z, 1) x M, divided by the resulting w.
Vector3* vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix* m);
// (x, y, z, 0) x M.
Vector3* vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix* m);

}  // namespace plat::gfxx
