#pragma once

#include <array>

#include "core/vec.h"
#include "model/model.h"

namespace material {

// The frames every fighter has, in the order of its skeleton.
enum BoneId : int {
    ROOT,
    HIPS,
    SPINE,
    CHEST,
    NECK,
    HEAD,
    ARM_L,
    FOREARM_L,
    HAND_L,
    ARM_R,
    FOREARM_R,
    HAND_R,
    THIGH_L,
    SHIN_L,
    FOOT_L,
    THIGH_R,
    SHIN_R,
    FOOT_R,
    HAIR,
    ITEM,
    WING_L,
    WING_R,
    BONE_COUNT
};

// Sizes of one fighter's body (bind pose: standing, arms hanging, facing -z;
// its left is +x).
struct Proportions {
    float hipHeight = 0.78f;
    float spine = 0.10f;
    float chest = 0.16f;
    float neck = 0.16f;
    float head = 0.07f;
    float shoulderX = 0.15f;
    float shoulderY = 0.12f;
    float upperArm = 0.23f;
    float forearm = 0.21f;
    float hipX = 0.08f;
    float thigh = 0.37f;
    float shin = 0.37f;
    float headRadius = 0.125f;
    // The hand that holds the item (HAND_L or HAND_R) and where in it.
    int itemHand = HAND_R;
    Vec3 itemOffset{0, -0.07f, 0};
};

Skeleton buildHumanoid(const Proportions& p);
// Where a bone's origin is in the bind pose.
Vec3 bindPosition(const Skeleton& skeleton, int bone);

}  // namespace material
