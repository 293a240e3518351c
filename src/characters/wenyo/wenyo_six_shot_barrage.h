#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/wenyo/wenyo_kinds.h"

// Power level 1: the three shots with a second, further row behind them:
// 10 back on the sides and 8 back in the middle.
class WenyoSixShotBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 6;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {15, 10, 0}, {15, 5, 0}, {0, 0.5f, 0}, {0, 8, 0}, {-15, 5, 0}, {-15, 10, 0},
    };

    WenyoSixShotBarrage() : StraightShotBarrage(WENYO_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
