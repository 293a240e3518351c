/*
 * Scatters a fan of pillars below the ground ahead of the fighter, with random distance, direction
 * and delay for each grid cell, then lists those the pool supplied.
 */
#include "characters/kesta/kesta_pillar_field_barrage.h"

#include "battle/fighter/pose_record.h"
#include "characters/kesta/kesta_kinds.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/common/unplaced_bullets.h"
#include "media/util/angle_functions.h"
#include "platform/crt/rand.h"

int KestaPillarFieldBarrage::fire(int)
{
    if (ownerPose == nullptr) return -1;
    const PoseRecord& pose = *ownerPose;
    takeBullets(KESTA_BULLET_PILLAR);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Row 0 lies 7 to 12 units out and row 9 97 to 102. Column 0 points -71 to -66 degrees
            // off the facing, column 12 85 to 90. Separate statements keep the order of the random
            // draws fixed.
            const int distance = NEAREST + ROW_STEP * row + plat::crt::rand() % DISTANCE_SCATTER;
            const float direction = pose.facing + FIRST_DIRECTION + static_cast<float>(COLUMN_STEP * column) +
                                    static_cast<float>(plat::crt::rand() % DIRECTION_SCATTER);
            const int delay = plat::crt::rand() % DELAY_SCATTER;
            const auto entry = static_cast<std::uint32_t>(COLUMNS * row + column);
            if (entry >= count || bullets[entry] == nullptr) continue;
            RisingBulletParams start;
            polarOffsetF(pose.z, pose.x, direction, -static_cast<float>(distance), &start.z, &start.x);
            // Seven units at 0.05 per update take 140 rising updates to reach the fighter's feet.
            start.y = pose.y - DEPTH;
            start.riseSpeed = RISE_SPEED;
            start.delay = delay;
            bullets[entry]->init(&start);
        }
    }
    returnUnplacedBullets(*this, BULLET_COUNT);
    listBullets();
    endDelay = END_DELAY;
    return 0;
}
