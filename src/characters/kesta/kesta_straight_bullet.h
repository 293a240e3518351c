#pragma once

#include "characters/common/plain_straight_bullet.h"
#include "characters/kesta/kesta_kinds.h"

// The shots: a constant velocity for their whole life.
class KestaStraightBullet : public PlainStraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 50;
    static constexpr std::int32_t STAGGER = 50;
    static constexpr float KNOCKBACK = 0.1f;

    KestaStraightBullet() : PlainStraightBullet(KESTA_PLANE_SHOT, DAMAGE, STAGGER, KNOCKBACK) {}
};
