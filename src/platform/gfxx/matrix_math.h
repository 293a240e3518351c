#pragma once

#include "platform/gfxx/math_types.h"

// Matrix builders of the utility library, for row vectors in a left-handed
// world. Each writes its result through the first argument and returns it;
// inputs may alias the output.
namespace plat::gfxx {

Matrix* matrixIdentity(Matrix* out);
// a then b: p x (a x b) = (p x a) x b.
Matrix* matrixMultiply(Matrix* out, const Matrix* a, const Matrix* b);
// Null, with out untouched, when m has no inverse.
Matrix* matrixInverse(Matrix* out, float* determinant, const Matrix* m);
Matrix* matrixLookAtLH(Matrix* out, const Vector3* eye, const Vector3* at, const Vector3* up);
// Depth 0 at the near plane, 1 at the far one.
Matrix* matrixProjectionFovLH(Matrix* out, float fovY, float widthByHeight, float zNear, float zFar);
Matrix* matrixScaling(Matrix* out, float x, float y, float z);
Matrix* matrixTranslation(Matrix* out, float x, float y, float z);
Matrix* matrixRotationX(Matrix* out, float angle);
Matrix* matrixRotationY(Matrix* out, float angle);
Matrix* matrixRotationZ(Matrix* out, float angle);
Matrix* matrixRotationQuaternion(Matrix* out, const Quaternion* q);
// Scaling about a centre and along a turned frame, then a rotation about a
// centre, then a translation, in the x-y plane; a null part is left out.
Matrix* matrixTransformation2D(Matrix* out, const Vector2* scalingCentre, float scalingRotation, const Vector2* scaling,
                               const Vector2* rotationCentre, float rotation, const Vector2* translation);

}  // namespace plat::gfxx
