#pragma once

#include "characters/common/ring_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"

// Power level 2: three rings; the outer one in line with the inner.
class WenyoThreeRingBarrage : public RingBarrage {
public:
    static constexpr std::uint32_t RINGS = 3;
    static constexpr std::uint32_t BULLET_COUNT = RINGS * PER_RING;

    WenyoThreeRingBarrage() : RingBarrage(WENYO_BULLET_ORBIT, RINGS, WenyoOrbitBullet::ORBIT_STEP) {}
};
