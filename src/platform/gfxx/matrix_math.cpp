/*
 * Builds the transforms used for cameras, projection, rotation and 2D sprites. Vectors are rows
 * multiplied from the left, so translation sits in the fourth row and a product applies its left
 * factor first. The larger builders assemble a local matrix and store it at the end, and the 2D
 * transform is composed from the simpler builders.
 */
#include "platform/gfxx/matrix_math.h"

#include <cmath>

#include "platform/gfx/matrix_ops.h"
#include "platform/gfxx/vector_math.h"

namespace plat::gfxx {

Matrix* matrixIdentity(Matrix* out)
{
    *out = Matrix::identity();
    return out;
}

Matrix* matrixMultiply(Matrix* out, const Matrix* a, const Matrix* b)
{
    *out = gfx::multiply(*a, *b);
    return out;
}

Matrix* matrixInverse(Matrix* out, float* determinant, const Matrix* m)
{
    return gfx::invert(*m, out, determinant) ? out : nullptr;
}

// The camera axes form the columns, and the last row moves the eye to the origin. With the eye at
// (0, 0, -5) looking at the origin and up (0, 1, 0), the axes are the world axes and m[3][2] is 5,
// so the origin lands at depth 5. The up vector must not be parallel to the view direction, or the
// cross product vanishes.
Matrix* matrixLookAtLH(Matrix* out, const Vector3* eye, const Vector3* at, const Vector3* up)
{
    Vector3 zAxis;
    vec3Subtract(&zAxis, at, eye);
    vec3Normalize(&zAxis, &zAxis);
    Vector3 xAxis;
    vec3Cross(&xAxis, up, &zAxis);
    vec3Normalize(&xAxis, &xAxis);
    Vector3 yAxis;
    // Already of unit length, being the cross product of two perpendicular unit vectors.
    vec3Cross(&yAxis, &zAxis, &xAxis);
    Matrix m = Matrix::identity();
    const Vector3* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int c = 0; c < 3; ++c) {
        m.m[0][c] = axes[c]->x;
        m.m[1][c] = axes[c]->y;
        m.m[2][c] = axes[c]->z;
        m.m[3][c] = -vec3Dot(axes[c], eye);
    }
    *out = m;
    return out;
}

// fovY is the full vertical angle in radians, and zNear and zFar must differ. With planes at 1 and
// 101, the depth terms are 1.01 and -1.01: z = 1 gives 0, and z = 101 gives 101 / 101 = 1 after
// the divide by w.
Matrix* matrixProjectionFovLH(Matrix* out, float fovY, float widthByHeight, float zNear, float zFar)
{
    const float yScale = 1.0f / std::tan(fovY / 2.0f);
    Matrix m;
    m.m[0][0] = yScale / widthByHeight;
    m.m[1][1] = yScale;
    m.m[2][2] = zFar / (zFar - zNear);
    // Copies the view depth into w, which makes the later divide produce perspective.
    m.m[2][3] = 1.0f;
    m.m[3][2] = -zNear * zFar / (zFar - zNear);
    *out = m;
    return out;
}

Matrix* matrixScaling(Matrix* out, float x, float y, float z)
{
    *out = Matrix::identity();
    out->m[0][0] = x;
    out->m[1][1] = y;
    out->m[2][2] = z;
    return out;
}

Matrix* matrixTranslation(Matrix* out, float x, float y, float z)
{
    *out = Matrix::identity();
    out->m[3][0] = x;
    out->m[3][1] = y;
    out->m[3][2] = z;
    return out;
}

namespace {

// The rotation in the plane of axes i and j, turning i toward j.
Matrix planeRotation(int i, int j, float angle)
{
    Matrix m = Matrix::identity();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    m.m[i][i] = c;
    m.m[i][j] = s;
    m.m[j][i] = -s;
    m.m[j][j] = c;
    return m;
}

}  // namespace

Matrix* matrixRotationX(Matrix* out, float angle)
{
    *out = planeRotation(1, 2, angle);
    return out;
}

// The axes are given as z then x, not x then z; swapping them would reverse the turn.
Matrix* matrixRotationY(Matrix* out, float angle)
{
    *out = planeRotation(2, 0, angle);
    return out;
}

Matrix* matrixRotationZ(Matrix* out, float angle)
{
    *out = planeRotation(0, 1, angle);
    return out;
}

// Expects a unit quaternion, as the terms are not normalized. The default one gives the identity;
// z = w = 0.7071 gives m[0][0] = 0 and m[0][1] = 1, the same quarter turn as matrixRotationZ.
Matrix* matrixRotationQuaternion(Matrix* out, const Quaternion* q)
{
    const float x = q->x, y = q->y, z = q->z, w = q->w;
    Matrix m = Matrix::identity();
    m.m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m.m[0][1] = 2.0f * (x * y + z * w);
    m.m[0][2] = 2.0f * (x * z - y * w);
    m.m[1][0] = 2.0f * (x * y - z * w);
    m.m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m.m[1][2] = 2.0f * (y * z + x * w);
    m.m[2][0] = 2.0f * (x * z + y * w);
    m.m[2][1] = 2.0f * (y * z - x * w);
    m.m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    *out = m;
    return out;
}

Matrix* matrixTransformation2D(Matrix* out, const Vector2* scalingCentre, float scalingRotation, const Vector2* scaling,
                               const Vector2* rotationCentre, float rotation, const Vector2* translation)
{
    Matrix m = Matrix::identity();
    // Appends a step on the right, so steps take effect in the order written.
    auto then = [&m](const Matrix& next) { m = gfx::multiply(m, next); };
    Matrix step;
    if (scaling != nullptr) {
        const Vector2 sc = scalingCentre != nullptr ? *scalingCentre : Vector2{};
        then(*matrixTranslation(&step, -sc.x, -sc.y, 0.0f));
        // Turning back, scaling and turning forward again makes the scale act along axes tilted by
        // scalingRotation.
        then(*matrixRotationZ(&step, -scalingRotation));
        then(*matrixScaling(&step, scaling->x, scaling->y, 1.0f));
        then(*matrixRotationZ(&step, scalingRotation));
        then(*matrixTranslation(&step, sc.x, sc.y, 0.0f));
    }
    const Vector2 rc = rotationCentre != nullptr ? *rotationCentre : Vector2{};
    // The centre stays fixed: about (10, 0) with a quarter turn, (11, 0) moves to (1, 0), turns to
    // (0, 1) and ends at (10, 1).
    then(*matrixTranslation(&step, -rc.x, -rc.y, 0.0f));
    then(*matrixRotationZ(&step, rotation));
    then(*matrixTranslation(&step, rc.x, rc.y, 0.0f));
    if (translation != nullptr) then(*matrixTranslation(&step, translation->x, translation->y, 0.0f));
    *out = m;
    return out;
}

}  // namespace plat::gfxx
