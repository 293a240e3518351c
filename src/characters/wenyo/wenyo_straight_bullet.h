#pragma once

#include "characters/common/plain_straight_bullet.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "characters/wenyo/wenyo_kinds.h"

// The shots: Dorvia's start and hit values and the same constant velocity,
// but the image is drawn as it is, without a spin.
class WenyoStraightBullet : public PlainStraightBullet {
public:
    WenyoStraightBullet()
        : PlainStraightBullet(WENYO_PLANE_STRAIGHT, DorviaStraightBullet::DAMAGE, DorviaStraightBullet::STAGGER,
                              DorviaStraightBullet::KNOCKBACK)
    {
    }
};
