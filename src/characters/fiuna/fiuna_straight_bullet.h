#pragma once

#include "characters/common/plain_straight_bullet.h"
#include "characters/fiuna/fiuna_kinds.h"

// The shots: fast, at a constant velocity for their whole life.
class FiunaStraightBullet : public PlainStraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 100;
    static constexpr std::int32_t STAGGER = 90;
    static constexpr float KNOCKBACK = 0.05f;

    FiunaStraightBullet() : PlainStraightBullet(FIUNA_PLANE_SHOT, DAMAGE, STAGGER, KNOCKBACK) {}
};
