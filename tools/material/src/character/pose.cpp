/*
 * Blends poses, samples a track of key poses and turns the result into bone matrices. Turns stay
 * as plain degrees until that last step, so they are interpolated per component and do not take
 * the short way round a full circle.
 */
#include "character/pose.h"

#include <algorithm>

namespace material {

namespace {

Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t)
{
    // Passes exactly through p1 at t = 0 and p2 at t = 1, but may overshoot between them.
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

Pose blend(const Pose& a, const Pose& b, float t)
{
    Pose out;
    for (int i = 0; i < BONE_COUNT; ++i) out[i] = mix(a[i], b[i], t);
    out.shift = mix(a.shift, b.shift, t);
    return out;
}

PoseTrack& PoseTrack::key(float frame, const Pose& pose)
{
    keys_.emplace_back(frame, pose);
    // Keys may be added in any order, and keys on the same frame keep the order in which they were
    // added.
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return *this;
}

Pose PoseTrack::at(float frame) const
{
    if (keys_.empty()) return {};
    if (frame <= keys_.front().first) return keys_.front().second;
    if (frame >= keys_.back().first) return keys_.back().second;
    // Finds the last key at or before the frame. Stepping past equal frames also keeps the divisor
    // below above zero.
    std::size_t i = 0;
    while (i + 2 < keys_.size() && keys_[i + 1].first <= frame) ++i;
    const float t = (frame - keys_[i].first) / (keys_[i + 1].first - keys_[i].first);
    const Pose& p1 = keys_[i].second;
    const Pose& p2 = keys_[i + 1].second;
    // The ends of the track hold still: their neighbours are themselves.
    const Pose& p0 = i > 0 ? keys_[i - 1].second : p1;
    const Pose& p3 = i + 2 < keys_.size() ? keys_[i + 2].second : p2;
    Pose out;
    for (int b = 0; b < BONE_COUNT; ++b) out[b] = catmullRom(p0[b], p1[b], p2[b], p3[b], t);
    out.shift = catmullRom(p0.shift, p1.shift, p2.shift, p3.shift, t);
    return out;
}

std::vector<Mat4> poseMatrices(const Skeleton& skeleton, const Pose& pose)
{
    std::vector<Mat4> locals;
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        const Vec3 d = i < BONE_COUNT ? pose.turn[i] : Vec3{};
        // The turn stands on the left, so it acts in the bone's own frame before the offset from
        // the parent. Extra bones beyond the enum keep their bind matrix.
        Mat4 local = Mat4::rotationXYZ({radians(d.x), radians(d.y), radians(d.z)}) * skeleton.bones[i].local;
        // Only the root is shifted, since every other bone inherits it.
        if (i == ROOT) local = local * Mat4::translation(pose.shift);
        locals.push_back(local);
    }
    return locals;
}

}  // namespace material
