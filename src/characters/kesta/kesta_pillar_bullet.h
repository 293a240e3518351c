#pragma once

#include <cstdint>

#include "characters/kesta/kesta_rising_bullet.h"

// A pillar of the spell card's field: fades in where it was placed (below
// the ground), then rises through it, hitting whatever stands over it.
class KestaPillarBullet : public KestaRisingBullet {
public:
    // Frames every pillar fades in beyond the delay it was given.
    static constexpr int FADE_FRAMES = 40;
    static constexpr std::uint32_t LIFETIME = 420;  // the last rising update that begins still flying
    static constexpr float FADE_STEP = 0.025f;
    static constexpr std::int32_t DAMAGE = 700;

    // Takes a RisingBulletParams; -1 without one.
    int init(const void* params) override;
    int update() override;
    // Unlike the other bullets it compares heights and measures the true
    // distance on the ground; it hits even when not hittable.
    bool hitTest(float x, float y, float z, float halfSize, float height) override;

    float alpha = 0;
};
