/*
 * Starts every mine it gets from one shared centre above the fighter; the mines scatter themselves
 * with their own random numbers.
 */
#include "characters/fiuna/fiuna_mine_barrage.h"

#include "battle/fighter/pose_record.h"
#include "characters/fiuna/fiuna_kinds.h"
#include "characters/fiuna/fiuna_mine_bullet.h"

int FiunaMineBarrage::fire(int)
{
    if (ownerPose == nullptr) return -1;
    const PoseRecord& pose = *ownerPose;
    takeBullets(FIUNA_BULLET_MINE);
    // With a radius of 7, each mine draws a whole distance of 0 to 6 from here.
    const MineBulletParams centre{pose.x, pose.y + HEIGHT, pose.z, radius_};
    for (std::uint32_t i = 0; i < count; ++i)
        if (bullets[i] != nullptr) bullets[i]->init(&centre);
    listBullets();
    endDelay = END_DELAY;
    return 0;
}
