#pragma once

#include <array>
#include <vector>

#include "character/humanoid.h"

namespace material {

// Turns of every bone in degrees (about x, then y, then z, in the bone's
// own frame) and a shift of the whole figure.
struct Pose {
    std::array<Vec3, BONE_COUNT> turn{};
    Vec3 shift{};

    Vec3& operator[](int bone) { return turn[static_cast<std::size_t>(bone)]; }
    const Vec3& operator[](int bone) const { return turn[static_cast<std::size_t>(bone)]; }
};

Pose blend(const Pose& a, const Pose& b, float t);

// Key poses at frame numbers, played through smoothly (Catmull-Rom).
class PoseTrack {
public:
    PoseTrack& key(float frame, const Pose& pose);
    Pose at(float frame) const;

private:
    std::vector<std::pair<float, Pose>> keys_;
};

// Local matrices of the skeleton's bones for a pose.
std::vector<Mat4> poseMatrices(const Skeleton& skeleton, const Pose& pose);

}  // namespace material
