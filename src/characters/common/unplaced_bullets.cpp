/*
 * Clears inUse on the bullets from index `placed` up and nulls their slots; with `placed` at or
 * past count, nothing changes.
 */
#include "characters/common/unplaced_bullets.h"

#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet.h"

void returnUnplacedBullets(Barrage& barrage, std::uint32_t placed)
{
    for (std::uint32_t i = placed; i < barrage.count; ++i) {
        if (barrage.bullets[i] != nullptr) barrage.bullets[i]->inUse = 0;
        barrage.bullets[i] = nullptr;
    }
}
