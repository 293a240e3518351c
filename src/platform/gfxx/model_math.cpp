/*
 * Composes matrices from scale, rotation and translation, splits them again, and blends two keys
 * of either kind. Vectors are rows multiplied from the left, which fixes both the row scaling in
 * transformationMatrix and the signs used when a quaternion is read back from a matrix.
 */
#include "platform/gfxx/model_math.h"

#include <cmath>

#include "platform/gfxx/matrix_math.h"
#include "platform/gfxx/quaternion_math.h"

namespace plat::gfxx {

Matrix transformationMatrix(const Vector3& scale, const Quaternion& rotation, const Vector3& translation)
{
    Matrix out;
    matrixRotationQuaternion(&out, &rotation);
    const float factors[3] = {scale.x, scale.y, scale.z};
    for (int r = 0; r < 3; ++r) {
        // Scaling whole rows applies the scale before the rotation; scaling columns would apply it
        // afterwards, along the rotated axes.
        for (int c = 0; c < 3; ++c) out.m[r][c] *= factors[r];
    }
    out.m[3][0] = translation.x;
    out.m[3][1] = translation.y;
    out.m[3][2] = translation.z;
    return out;
}

// The factor t is not clamped, so values outside 0 to 1 extrapolate.
Vector3 lerp(const Vector3& a, const Vector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Expects unit quaternions, as their dot product is taken as the cosine of the angle between them.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t)
{
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    Quaternion to = b;
    // A quaternion and its negation are the same rotation; flipping b when the cosine is negative
    // picks the nearer of the two.
    if (cosine < 0.0f) {
        cosine = -cosine;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations: the sine below would vanish.
    if (cosine < 0.9995f) {
        // For two turns 90 degrees apart the cosine is 0.7071 and the angle 45 degrees, so t = 0.5
        // gives both weights 0.3827 / 0.7071 = 0.541.
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        wa = std::sin(wa * angle) / sine;
        wb = std::sin(wb * angle) / sine;
    }
    // The linear weights give a sum slightly shorter than one, hence the normalization.
    const Quaternion sum{a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb};
    Quaternion out;
    return *quaternionNormalize(&out, &sum);
}

namespace {

// Expects orthonormal rows without a mirror. Each branch takes the root for a component that is
// not near zero, and s is four times that component, so the divisions stay stable. The identity
// has trace 3, so s = 4 and w = 1; a half turn about x has trace -1 and takes the second branch
// with x = 1.
Quaternion quaternionFromRotation(const float r[3][3])
{
    const float trace = r[0][0] + r[1][1] + r[2][2];
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(r[1][2] - r[2][1]) / s, (r[2][0] - r[0][2]) / s, (r[0][1] - r[1][0]) / s, 0.25f * s};
    } else if (r[0][0] >= r[1][1] && r[0][0] >= r[2][2]) {
        const float s = std::sqrt(1.0f + r[0][0] - r[1][1] - r[2][2]) * 2.0f;
        q = {0.25f * s, (r[0][1] + r[1][0]) / s, (r[0][2] + r[2][0]) / s, (r[1][2] - r[2][1]) / s};
    } else if (r[1][1] >= r[2][2]) {
        const float s = std::sqrt(1.0f + r[1][1] - r[0][0] - r[2][2]) * 2.0f;
        q = {(r[0][1] + r[1][0]) / s, 0.25f * s, (r[1][2] + r[2][1]) / s, (r[2][0] - r[0][2]) / s};
    } else {
        const float s = std::sqrt(1.0f + r[2][2] - r[0][0] - r[1][1]) * 2.0f;
        q = {(r[0][2] + r[2][0]) / s, (r[1][2] + r[2][1]) / s, 0.25f * s, (r[0][1] - r[1][0]) / s};
    }
    return *quaternionNormalize(&q, &q);
}

}  // namespace

void decompose(const Matrix& matrix, Vector3* scale, Quaternion* rotation, Vector3* translation)
{
    float rows[3][3];
    float lengths[3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) rows[r][c] = matrix.m[r][c];
        lengths[r] = std::sqrt(rows[r][0] * rows[r][0] + rows[r][1] * rows[r][1] + rows[r][2] * rows[r][2]);
    }
    const float determinant = rows[0][0] * (rows[1][1] * rows[2][2] - rows[1][2] * rows[2][1]) -
                              rows[0][1] * (rows[1][0] * rows[2][2] - rows[1][2] * rows[2][0]) +
                              rows[0][2] * (rows[1][0] * rows[2][1] - rows[1][1] * rows[2][0]);
    // Row lengths cannot show a mirror, but the determinant's sign does. Diagonal (2, -3, 4) gives
    // scale (-2, 3, 4) and a half turn about z, which multiply back to the same matrix.
    if (determinant < 0.0f) lengths[0] = -lengths[0];

    *scale = {lengths[0], lengths[1], lengths[2]};
    *translation = {matrix.m[3][0], matrix.m[3][1], matrix.m[3][2]};
    // A row of zero length has no direction to divide out; scale and translation are already
    // stored by then.
    if (!(lengths[0] != 0.0f && lengths[1] != 0.0f && lengths[2] != 0.0f)) {
        *rotation = Quaternion{};
        return;
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) rows[r][c] /= lengths[r];
    }
    *rotation = quaternionFromRotation(rows);
}

}  // namespace plat::gfxx
