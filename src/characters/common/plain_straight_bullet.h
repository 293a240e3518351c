#pragma once

#include <cstdint>

#include "battle/bullets/straight_bullet.h"

// A character's straight shot: started from a StraightBulletParams on a
// plane of its kind, with the class's hit values, and leaving the standard
// burst where it hits.
class PlainStraightBullet : public StraightBullet {
public:
    // Takes a StraightBulletParams; -1 without one.
    int init(const void* params) override;
    void spawnHitEffect(EffectList* effects) override;

protected:
    PlainStraightBullet(std::uint32_t planeKind, std::int32_t damage, std::int32_t stagger, float knockback)
        : planeKind_(planeKind), damage_(damage), stagger_(stagger), knockback_(knockback)
    {
    }

private:
    std::uint32_t planeKind_;
    std::int32_t damage_;
    std::int32_t stagger_;
    float knockback_;
};
