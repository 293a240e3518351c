#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/dorvia/dorvia_kinds.h"

// Power level 1: the fan of three between two wings of two shots that trail
// behind the fighter 30 degrees to either side and fly parallel to it.
class DorviaSevenShotBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 7;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {30, 4, 0}, {30, 2, 0}, {0, 0.5f, 5}, {0, 0.5f, 0}, {0, 0.5f, -5}, {-30, 2, 0}, {-30, 4, 0},
    };

    DorviaSevenShotBarrage() : StraightShotBarrage(DORVIA_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
