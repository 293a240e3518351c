/*
 * Fires one bullet per lane from the fighter's current pose: takes the bullets, starts each from
 * its lane, returns the surplus, lists the rest and plays the shot sound.
 */
#include "characters/common/straight_shot_barrage.h"

#include "battle/bullets/straight_bullet.h"
#include "battle/fighter/pose_record.h"
#include "characters/common/unplaced_bullets.h"
#include "media/sound/sound_effect_bank.h"
#include "media/util/angle_functions.h"

int StraightShotBarrage::fire(int)
{
    if (ownerPose == nullptr) return -1;
    const PoseRecord& pose = *ownerPose;
    takeBullets(bulletKind_);
    for (std::uint32_t i = 0; i < count && i < laneCount_; ++i) {
        if (bullets[i] == nullptr) continue;
        const ShotLane& lane = lanes_[i];
        StraightBulletParams start;
        // Lane {30, 2, 0} starts 2 units out at facing + 30, which is behind the fighter; a
        // negative out would start it ahead.
        polarOffsetF(pose.z, pose.x, pose.facing + lane.side, lane.out, &start.z, &start.x);
        start.y = pose.y + HEIGHT;
        // A velocity along a direction is the travel of a fighter facing it.
        polarOffsetF(0, 0, pose.facing + lane.turn, -speed_, &start.vz, &start.vx);
        bullets[i]->init(&start);
    }
    returnUnplacedBullets(*this, laneCount_);
    listBullets();
    theSoundEffectBank().sounds[SE_SHOT].play(SOUND_REPEATS);
    return 0;
}
