/*
 * Takes world points to pixels in two steps: toView measures a point along the camera's own axes,
 * then toScreen scales it by depth or by the orthographic height.
 */
#include "render/camera.h"

#include <cmath>

namespace material {

Vec3 Camera::toView(Vec3 p) const
{
    // Eye and target must differ and up must not run along the view, or the axes collapse.
    const Vec3 zAxis = normalize(target - eye);
    const Vec3 xAxis = normalize(cross(up, zAxis));
    const Vec3 yAxis = cross(zAxis, xAxis);
    const Vec3 d = p - eye;
    return {dot(d, xAxis), dot(d, yAxis), dot(d, zAxis)};
}

Vec3 Camera::toScreen(Vec3 v, int width, int height) const
{
    float nx = 0, ny = 0;
    if (orthographic) {
        nx = v.x / (orthoHeight * 0.5f * aspect);
        ny = v.y / (orthoHeight * 0.5f);
    } else {
        const float f = 1.0f / std::tan(fovY * 0.5f);
        nx = v.x * f / (aspect * v.z);
        ny = v.y * f / v.z;
    }
    // Flips y because rows grow downward: ny 1 becomes row 0.
    return {(nx * 0.5f + 0.5f) * static_cast<float>(width), (0.5f - ny * 0.5f) * static_cast<float>(height), v.z};
}

}  // namespace material
