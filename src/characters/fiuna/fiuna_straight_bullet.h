#pragma once

#include "battle/bullets/straight_bullet.h"

// The shots: fast, at a constant velocity for their whole life.
class FiunaStraightBullet : public StraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 100;
    static constexpr std::int32_t STAGGER = 90;
    static constexpr float KNOCKBACK = 0.05f;

    // Takes a StraightBulletParams; -1 without one.
    int init(const void* params) override;
    // The standard burst where it hit.
    void spawnHitEffect(EffectList* effects) override;
};
