#pragma once

#include "characters/common/ring_barrage.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_ring_bullet.h"

// Power level 1: the inner ring and a wider one turning the other way.
class DorviaTwoRingBarrage : public RingBarrage {
public:
    static constexpr std::uint32_t RINGS = 2;
    static constexpr std::uint32_t BULLET_COUNT = RINGS * PER_RING;

    DorviaTwoRingBarrage() : RingBarrage(DORVIA_BULLET_RING, RINGS, DorviaRingBullet::ORBIT_STEP) {}
};
