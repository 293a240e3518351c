/*
 * Passes the hit point on to the list's burst effect.
 */
#include "battle/effects/standard_hit_effect.h"

#include "battle/effects/effect_list.h"

void spawnStandardHitEffect(EffectList* effects, float x, float y, float z)
{
    if (effects != nullptr) effects->startBurst(x, y, z);
}
