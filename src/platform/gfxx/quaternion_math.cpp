/*
 * Builds, combines and normalizes quaternions stored as x, y, z, w. Every function writes its
 * result through out and returns that pointer, so calls can be nested.
 */
#include "platform/gfxx/quaternion_math.h"

#include <cmath>

#include "platform/gfxx/vector_math.h"

namespace plat::gfxx {

Quaternion* quaternionRotationAxis(Quaternion* out, const Vector3* axis, float angle)
{
    Vector3 unit;
    vec3Normalize(&unit, axis);
    // A quaternion holds half the turn: pi about z gives (0, 0, 1, 0).
    const float s = std::sin(angle / 2.0f);
    *out = Quaternion{unit.x * s, unit.y * s, unit.z * s, std::cos(angle / 2.0f)};
    return out;
}

Quaternion* quaternionMultiply(Quaternion* out, const Quaternion* a, const Quaternion* b)
{
    // The Hamilton product b * a: with points turned as q p q*, a comes first.
    const Quaternion p = *b;
    // Both inputs are copied before the write, so out may point to a or b.
    const Quaternion q = *a;
    *out = Quaternion{p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y, p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
                      p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w, p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z};
    return out;
}

Quaternion* quaternionNormalize(Quaternion* out, const Quaternion* q)
{
    // A zero quaternion stays zero instead of being divided by zero. The result is complete before
    // it is stored, so out may equal q.
    const float length = std::sqrt(q->x * q->x + q->y * q->y + q->z * q->z + q->w * q->w);
    *out = length > 0.0f ? Quaternion{q->x / length, q->y / length, q->z / length, q->w / length}
                         : Quaternion{0.0f, 0.0f, 0.0f, 0.0f};
    return out;
}

}  // namespace plat::gfxx
