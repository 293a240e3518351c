#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"

// Power level 2: the six shots, one 8 ahead of the fighter and two that
// leave its own place 15 degrees to either side of its facing.
class WenyoNineShotBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 9;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {15, 10, 0}, {15, 5, 0}, {0, 0.5f, 0},  {0, 8, 0},    {0, -8, 0},
        {0, 0, 15},  {0, 0, -15}, {-15, 5, 0}, {-15, 10, 0},
    };

    WenyoNineShotBarrage() : StraightShotBarrage(WENYO_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
