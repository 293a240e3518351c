/*
 * Releases homing bullets from both sides of the fighter, giving each its start position, height,
 * spin and first heading; movement after that is the bullet's own.
 */
#include "characters/kesta/kesta_homing_barrage.h"

#include "battle/fighter/pose_record.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_kinds.h"
#include "characters/common/unplaced_bullets.h"
#include "media/util/angle_functions.h"

int KestaHomingBarrage::fire(int)
{
    if (ownerPose == nullptr) return -1;
    const PoseRecord& pose = *ownerPose;
    takeBullets(KESTA_BULLET_HOMING);
    const std::uint32_t placed = 2 * perSide_;
    for (std::uint32_t i = 0; i < count && i < placed; ++i) {
        if (bullets[i] == nullptr) continue;
        const bool left = i < perSide_;
        // The right side starts again at the first spread: with two per side, bullets 0 and 1
        // leave at facing - 45 and - 60, bullets 2 and 3 at facing + 45 and + 60.
        const float spread = SPREAD[left ? i : i - perSide_];
        HomingBulletParams start;
        polarOffsetF(pose.z, pose.x, pose.facing + (left ? 90.0f : -90.0f), 1, &start.z, &start.x);
        start.y = pose.y + HEIGHT;
        start.spinLeft = left ? 1 : 0;
        start.heading = left ? pose.facing - spread : pose.facing + spread;
        bullets[i]->init(&start);
    }
    returnUnplacedBullets(*this, placed);
    listBullets();
    endDelay = END_DELAY;
    return 0;
}
