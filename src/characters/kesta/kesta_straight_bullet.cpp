#include "characters/kesta/kesta_straight_bullet.h"

#include "characters/kesta/kesta_kinds.h"

int KestaStraightBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    const auto& start = *static_cast<const StraightBulletParams*>(params);
    takePlane(KESTA_PLANE_SHOT);
    status.x = start.x;
    status.y = start.y;
    status.z = start.z;
    vx = start.vx;
    vz = start.vz;
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    frameCounter = 0;
    return 0;
}
