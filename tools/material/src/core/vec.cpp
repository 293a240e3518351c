/*
 * Implements the matrix builders and products for row vectors, where the left factor of a product
 * acts first. The builders start from the identity that Mat4 defaults to and write only the cells
 * that differ.
 */
#include "core/vec.h"

namespace material {

Mat4 Mat4::translation(Vec3 t)
{
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s)
{
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Mat4 Mat4::rotationX(float a)
{
    // Row 1 is where the y axis lands: a quarter turn sends +y to +z.
    Mat4 r;
    const float c = std::cos(a), s = std::sin(a);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

Mat4 Mat4::rotationY(float a)
{
    Mat4 r;
    const float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

Mat4 Mat4::rotationZ(float a)
{
    Mat4 r;
    const float c = std::cos(a), s = std::sin(a);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Mat4 Mat4::rotationXYZ(Vec3 a) { return rotationX(a.x) * rotationY(a.y) * rotationZ(a.z); }

Vec3 Mat4::transformPoint(Vec3 v) const
{
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + m[3][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + m[3][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + m[3][2]};
}

Vec3 Mat4::transformDirection(Vec3 v) const
{
    // Row 3 is left out, so translation has no effect on a direction. Any scale stays in the
    // result, which is not normalised.
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

Mat4 Mat4::rigidInverse() const
{
    // The transpose undoes a pure rotation only; a scale of 2 would stay 2 instead of becoming one
    // half. The old translation is then turned by that transpose and negated, so a plain move by
    // (1, 2, 3) becomes (-1, -2, -3).
    Mat4 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    const Vec3 t = translationPart();
    for (int j = 0; j < 3; ++j) r.m[3][j] = -(t.x * r.m[0][j] + t.y * r.m[1][j] + t.z * r.m[2][j]);
    return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b)
{
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

}  // namespace material
