#pragma once

#include <cstdint>

#include "characters/common/plain_straight_bullet.h"
#include "characters/dorvia/dorvia_kinds.h"

// The shots: a constant velocity for their whole life, the image spinning.
class DorviaStraightBullet : public PlainStraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 100;
    static constexpr std::int32_t STAGGER = 100;
    static constexpr float KNOCKBACK = 0.05f;
    // Degrees the image turns each time it is drawn.
    static constexpr float SPIN_STEP = 2.0f;

    DorviaStraightBullet() : PlainStraightBullet(DORVIA_PLANE_STRAIGHT, DAMAGE, STAGGER, KNOCKBACK) {}

    int draw() override { return drawSpinning(*this); }

    // The bullet's plane at its place, turned a further SPIN_STEP in the
    // plane of the screen, and queued. The turn stays with the plane for the
    // next bullet that takes it. -1 when there is nothing to draw.
    static int drawSpinning(Bullet& bullet);
};
