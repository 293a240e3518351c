#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"

// Power level 0: three shots from behind the fighter, the outer two 5 back
// and 15 degrees to either side, all flying parallel to its facing.
class WenyoThreeShotBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 3;
    static constexpr ShotLane LANES[BULLET_COUNT] = {{15, 5, 0}, {0, 0.5f, 0}, {-15, 5, 0}};

    WenyoThreeShotBarrage() : StraightShotBarrage(WENYO_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
