/*
 * Starts a straight bullet from the caller's parameters, then gives it the hit values its subclass
 * passed to the constructor.
 */
#include "characters/common/plain_straight_bullet.h"

#include "battle/effects/standard_hit_effect.h"

int PlainStraightBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    start(*static_cast<const StraightBulletParams*>(params), planeKind_);
    stagger = stagger_;
    knockback = knockback_;
    setDamage(damage_);
    return 0;
}

void PlainStraightBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}
