#pragma once

#include "platform/gfx/types.h"

// The few matrix operations the device itself needs; the utility library
// builds its own on these.
namespace plat::gfx {

Matrix multiply(const Matrix& a, const Matrix& b);
// False, with out untouched, for a singular matrix.
bool invert(const Matrix& m, Matrix* out, float* determinant);
Matrix transpose(const Matrix& m);
// p x M with w = 1, no division.
Vector3 transformPoint(const Vector3& p, const Matrix& m);
// n x the upper 3 x 3 of M.
Vector3 transformDirection(const Vector3& n, const Matrix& m);
// The matrix that carries normals when M carries points: the transposed
// inverse (M itself when M is singular).
Matrix normalMatrix(const Matrix& m);

}  // namespace plat::gfx
