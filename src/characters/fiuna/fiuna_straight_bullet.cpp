/*
 * Readies a pooled shot from its StraightBulletParams and then sets its stagger, knockback and
 * damage; without params it returns -1 before touching any state.
 */
#include "characters/fiuna/fiuna_straight_bullet.h"

#include "battle/effects/standard_hit_effect.h"
#include "characters/fiuna/fiuna_kinds.h"

int FiunaStraightBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    start(*static_cast<const StraightBulletParams*>(params), FIUNA_PLANE_SHOT);
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    return 0;
}

void FiunaStraightBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}
