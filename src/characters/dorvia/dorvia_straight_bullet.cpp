#include "characters/dorvia/dorvia_straight_bullet.h"

#include "battle/billboard_quad.h"
#include "battle/effects/standard_hit_effect.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "media/graphics/draw_list.h"

int DorviaStraightBullet::init(const void* params)
{
    if (params == nullptr) return -1;
    start(*static_cast<const StraightBulletParams*>(params), DORVIA_PLANE_STRAIGHT);
    stagger = STAGGER;
    knockback = KNOCKBACK;
    setDamage(DAMAGE);
    return 0;
}

void DorviaStraightBullet::spawnHitEffect(EffectList* effects)
{
    spawnStandardHitEffect(effects, status.x, status.y, status.z);
}

int DorviaStraightBullet::drawSpinning(Bullet& bullet)
{
    BillboardQuad* quad = bullet.plane();
    if (quad == nullptr || bullet.drawList == nullptr) return -1;
    quad->setPosition(bullet.status.x, bullet.status.y, bullet.status.z);
    quad->rotateZ(SPIN_STEP, 1.0f);
    quad->updateCameraDistance();
    bullet.drawList->add(quad);
    return 0;
}
