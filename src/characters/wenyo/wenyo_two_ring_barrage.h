#pragma once

#include "characters/common/ring_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"

// Power level 1: the inner ring and a wider one set between its bullets,
// turning the other way.
class WenyoTwoRingBarrage : public RingBarrage {
public:
    static constexpr std::uint32_t RINGS = 2;
    static constexpr std::uint32_t BULLET_COUNT = RINGS * PER_RING;

    WenyoTwoRingBarrage() : RingBarrage(WENYO_BULLET_ORBIT, RINGS, WenyoOrbitBullet::ORBIT_STEP) {}
};
