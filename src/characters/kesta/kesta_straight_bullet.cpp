/*
 * Starts a straight shot from its parameters and puts the standard hit effect at the bullet's own
 * position; init refuses null parameters before it changes any state.
 */
#include "characters/kesta/kesta_straight_bullet.h"

#include "battle/effects/standard_hit_effect.h"
#include "characters/kesta/kesta_kinds.h"

int KestaStraightBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    start(*static_cast<const StraightBulletParams*>(params), KESTA_PLANE_SHOT);
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    return 0;
}

void KestaStraightBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}
