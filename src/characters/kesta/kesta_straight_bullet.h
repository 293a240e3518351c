#pragma once

#include "battle/bullets/straight_bullet.h"

// The shots: a constant velocity for their whole life.
class KestaStraightBullet : public StraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 50;
    static constexpr std::int32_t STAGGER = 50;
    static constexpr float KNOCKBACK = 0.1f;

    // Takes a StraightBulletParams; -1 without one.
    int init(const void* params) override;
    // The standard burst where it hit.
    void spawnHitEffect(EffectList* effects) override;
};
