#pragma once

#include <cstdint>

#include "battle/bullets/straight_bullet.h"

// The shots: a constant velocity for their whole life, the image spinning.
// Its start is shared by the shots of a later character, which derive from
// it and draw the plain plane.
class DorviaStraightBullet : public StraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 100;
    static constexpr std::int32_t STAGGER = 100;
    static constexpr float KNOCKBACK = 0.05f;
    // Degrees the image turns each time it is drawn.
    static constexpr float SPIN_STEP = 2.0f;

    // Takes a StraightBulletParams; -1 without one.
    int init(const void* params) override;
    int draw() override { return drawSpinning(*this); }
    // The standard burst where it hit.
    void spawnHitEffect(EffectList* effects) override;

    // The bullet's plane at its place, turned a further SPIN_STEP in the
    // plane of the screen, and queued. The turn stays with the plane for the
    // next bullet that takes it. -1 when there is nothing to draw.
    static int drawSpinning(Bullet& bullet);
};
