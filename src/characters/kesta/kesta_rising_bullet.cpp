/*
 * Holds a bullet in place for its delay and then raises it at a constant speed; place() and rise()
 * take the plane kind, damage and lifetime as arguments, so the pillar reuses them.
 */
#include "characters/kesta/kesta_rising_bullet.h"

#include "battle/effects/standard_hit_effect.h"
#include "characters/kesta/kesta_kinds.h"

int KestaRisingBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    place(*static_cast<const RisingBulletParams*>(params), KESTA_PLANE_SHOT, DAMAGE);
    return 0;
}

int KestaRisingBullet::update()
{
    if (delay > 0) {
        --delay;
        return 0;
    }
    return rise(LIFETIME);
}

void KestaRisingBullet::place(const RisingBulletParams& start, std::uint32_t planeKind, std::int32_t damage)
{
    takePlane(planeKind);
    status.x = start.x;
    status.y = start.y;
    status.z = start.z;
    riseSpeed = start.riseSpeed;
    delay = start.delay;
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(damage);
    frameCounter = 0;
}

int KestaRisingBullet::rise(std::uint32_t lifetime)
{
    // Waiting does not advance the counter, so the delay comes on top of the lifetime. With 300,
    // the update that begins at 301 ends the bullet, after 302 steps up.
    if (frameCounter > lifetime) finish();
    ++frameCounter;
    status.y += riseSpeed;
    return 0;
}

void KestaRisingBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}
