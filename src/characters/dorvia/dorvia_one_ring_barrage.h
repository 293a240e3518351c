#pragma once

#include "characters/common/ring_barrage.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_ring_bullet.h"

// Power level 0: one ring of ten close around the fighter.
class DorviaOneRingBarrage : public RingBarrage {
public:
    static constexpr std::uint32_t RINGS = 1;
    static constexpr std::uint32_t BULLET_COUNT = RINGS * PER_RING;

    DorviaOneRingBarrage() : RingBarrage(DORVIA_BULLET_RING, RINGS, DorviaRingBullet::ORBIT_STEP) {}
};
