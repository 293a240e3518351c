/*
 * Does 4 x 4 matrix arithmetic for row vectors, where a point multiplies from the left and
 * translation sits in the last row. normalMatrix builds on invert and transpose; the other
 * functions stand alone. Nothing is shared between calls.
 */
#include "platform/gfx/matrix_ops.h"

#include <cmath>

namespace plat::gfx {

// With row vectors the product applies a first and then b, so world times view takes a point from
// model to view space.
Matrix multiply(const Matrix& a, const Matrix& b)
{
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] + a.m[r][3] * b.m[3][c];
    return out;
}

bool invert(const Matrix& m, Matrix* out, float* determinant)
{
    // Cofactors by 2 x 2 sub-determinants of the top and bottom row pairs.
    const float* a = &m.m[0][0];
    // The s terms come from rows 0 and 1, the c terms from rows 2 and 3. The determinant and the
    // whole inverse are built from these twelve values.
    const float s0 = a[0] * a[5] - a[4] * a[1];
    const float s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3];
    const float s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3];
    const float s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11];
    const float c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10];
    const float c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10];
    const float c0 = a[8] * a[13] - a[12] * a[9];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Written before the singularity test, so a caller who passes a pointer gets the value even
    // when the call fails.
    if (determinant != nullptr) *determinant = det;
    // Only an exact zero counts as singular, so a nearly singular matrix passes and gives very
    // large entries. Overflow and NaN are refused.
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float k = 1.0f / det;
    // The result is built in a local because a points into m: out may then be the same matrix as
    // m.
    Matrix r;
    float* o = &r.m[0][0];
    o[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * k;
    o[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k;
    o[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * k;
    o[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k;
    o[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k;
    o[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * k;
    o[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k;
    o[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * k;
    o[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * k;
    o[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k;
    o[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * k;
    o[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k;
    o[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k;
    o[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * k;
    o[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k;
    o[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * k;
    *out = r;
    return true;
}

Matrix transpose(const Matrix& m)
{
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = m.m[c][r];
    return out;
}

// The fourth column is ignored, so a projection matrix would give coordinates still to be divided
// by w.
Vector3 transformPoint(const Vector3& p, const Matrix& m)
{
    return Vector3{p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
                   p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
                   p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

// Leaves out the last row, so translation has no effect. The result is not normalised, and scale
// in M changes its length.
Vector3 transformDirection(const Vector3& n, const Matrix& m)
{
    return Vector3{n.x * m.m[0][0] + n.y * m.m[1][0] + n.z * m.m[2][0],
                   n.x * m.m[0][1] + n.y * m.m[1][1] + n.z * m.m[2][1],
                   n.x * m.m[0][2] + n.y * m.m[1][2] + n.z * m.m[2][2]};
}

Matrix normalMatrix(const Matrix& m)
{
    Matrix upper = m;
    // Translation and the fourth column are cleared so that just the upper 3 x 3 is inverted. A
    // scale of 2 along x becomes 0.5, which keeps normals perpendicular to the stretched surface.
    for (int i = 0; i < 3; ++i) upper.m[3][i] = upper.m[i][3] = 0.0f;
    upper.m[3][3] = 1.0f;
    Matrix inverse;
    // The fallback is the stripped matrix, without M's translation.
    if (!invert(upper, &inverse, nullptr)) return upper;
    return transpose(inverse);
}

}  // namespace plat::gfx
