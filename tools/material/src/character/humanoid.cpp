/*
 * Builds the shared body skeleton from a set of proportions and reads bone positions back from it.
 * Each bone is placed relative to its parent, so a longer thigh moves the shin and foot below it
 * as well.
 */
#include "character/humanoid.h"

namespace material {

Skeleton buildHumanoid(const Proportions& p)
{
    // These calls must stay in BoneId order, because parents and later lookups use the enum value
    // as the bone's index.
    Skeleton s;
    s.add("root", NO_BONE, {0, 0, 0});
    s.add("hips", ROOT, {0, p.hipHeight, 0});
    s.add("spine", HIPS, {0, p.spine, 0});
    s.add("chest", SPINE, {0, p.chest, 0});
    s.add("neck", CHEST, {0, p.neck, 0});
    s.add("head", NECK, {0, p.head, 0});
    s.add("arm_l", CHEST, {p.shoulderX, p.shoulderY, 0});
    s.add("forearm_l", ARM_L, {0, -p.upperArm, 0});
    s.add("hand_l", FOREARM_L, {0, -p.forearm, 0});
    s.add("arm_r", CHEST, {-p.shoulderX, p.shoulderY, 0});
    s.add("forearm_r", ARM_R, {0, -p.upperArm, 0});
    s.add("hand_r", FOREARM_R, {0, -p.forearm, 0});
    s.add("thigh_l", HIPS, {p.hipX, -0.02f, 0});
    s.add("shin_l", THIGH_L, {0, -p.thigh, 0});
    s.add("foot_l", SHIN_L, {0, -p.shin, 0});
    s.add("thigh_r", HIPS, {-p.hipX, -0.02f, 0});
    s.add("shin_r", THIGH_R, {0, -p.thigh, 0});
    s.add("foot_r", SHIN_R, {0, -p.shin, 0});
    s.add("hair", HEAD, {0, p.headRadius * 0.7f, p.headRadius * 0.6f});
    s.add("item", p.itemHand, p.itemOffset);
    s.add("wing_l", CHEST, {0.05f, 0.06f, 0.11f});
    s.add("wing_r", CHEST, {-0.05f, 0.06f, 0.11f});
    return s;
}

Vec3 bindPosition(const Skeleton& skeleton, int bone)
{
    // With the default sizes the chest comes out at y = 0.78 + 0.10 + 0.16 = 1.04.
    return skeleton.bindWorld()[static_cast<std::size_t>(bone)].translationPart();
}

}  // namespace material
