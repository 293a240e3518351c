/*
 * Implements the vector helpers for row vectors multiplied by a matrix. Each result is computed in
 * full before it is stored, which is what lets the output be one of the inputs.
 */
#include "platform/gfxx/vector_math.h"

#include <cmath>

#include "platform/gfx/matrix_ops.h"

namespace plat::gfxx {

float vec3Length(const Vector3* v) { return std::sqrt(vec3Dot(v, v)); }

float vec3Dot(const Vector3* a, const Vector3* b) { return a->x * b->x + a->y * b->y + a->z * b->z; }

Vector3* vec3Cross(Vector3* out, const Vector3* a, const Vector3* b)
{
    *out = Vector3{a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
    return out;
}

Vector3* vec3Subtract(Vector3* out, const Vector3* a, const Vector3* b)
{
    *out = Vector3{a->x - b->x, a->y - b->y, a->z - b->z};
    return out;
}

Vector3* vec3Normalize(Vector3* out, const Vector3* v)
{
    // The test also fails for a NaN length, which then gives the default vector instead of
    // spreading NaN.
    const float length = vec3Length(v);
    *out = length > 0.0f ? Vector3{v->x / length, v->y / length, v->z / length} : Vector3{};
    return out;
}

Vector3* vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix* m)
{
    const Vector3 p = gfx::transformPoint(*v, *m);
    // The fourth column yields w, which is 1 for a matrix without projection. When w is 0 the
    // point is left undivided.
    const float w = v->x * m->m[0][3] + v->y * m->m[1][3] + v->z * m->m[2][3] + m->m[3][3];
    *out = w != 0.0f ? Vector3{p.x / w, p.y / w, p.z / w} : p;
    return out;
}

Vector3* vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix* m)
{
    *out = gfx::transformDirection(*v, *m);
    return out;
}

}  // namespace plat::gfxx
