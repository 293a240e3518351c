#pragma once

#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "characters/wenyo/wenyo_kinds.h"

// The shots: Dorvia's start and hit values and the same constant velocity,
// but the image is drawn as it is, without a spin.
class WenyoStraightBullet : public DorviaStraightBullet {
public:
    int draw() override { return Bullet::draw(); }
};

// The start it shares takes its plane from that kind.
static_assert(WENYO_PLANE_STRAIGHT == DORVIA_PLANE_STRAIGHT);
