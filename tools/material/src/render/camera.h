#pragma once

#include "core/vec.h"

namespace material {

// A left-handed camera as the game's device uses it: looking from `eye` at
// `target`, x to the right, y up, depth increasing away from the eye.
struct Camera {
    Vec3 eye;
    Vec3 target;
    Vec3 up{0, 1, 0};
    float fovY = 0.9308422f;  // radians; ignored when orthographic
    float aspect = 4.0f / 3.0f;
    float nearZ = 0.05f;
    bool orthographic = false;
    float orthoHeight = 2.0f;  // visible height in world units

    // Camera-space position of a world point (z is the depth).
    Vec3 toView(Vec3 p) const;
    // Screen position in pixels of a camera-space point, and the point's depth.
    Vec3 toScreen(Vec3 view, int width, int height) const;
};

}  // namespace material
