#pragma once

#include "characters/common/ring_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"

// Power level 0: one ring of ten close around the fighter.
class WenyoOneRingBarrage : public RingBarrage {
public:
    static constexpr std::uint32_t RINGS = 1;
    static constexpr std::uint32_t BULLET_COUNT = RINGS * PER_RING;

    WenyoOneRingBarrage() : RingBarrage(WENYO_BULLET_ORBIT, RINGS, WenyoOrbitBullet::ORBIT_STEP) {}
};
