#pragma once

#include "characters/common/ring_barrage.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_ring_bullet.h"

// Power level 2: three rings; the outer one leaves in straight lines.
class DorviaThreeRingBarrage : public RingBarrage {
public:
    static constexpr std::uint32_t RINGS = 3;
    static constexpr std::uint32_t BULLET_COUNT = RINGS * PER_RING;

    DorviaThreeRingBarrage() : RingBarrage(DORVIA_BULLET_RING, RINGS, DorviaRingBullet::ORBIT_STEP) {}
};
