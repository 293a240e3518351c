#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/kesta/kesta_kinds.h"

// Power level 2: the three parallel shots and three on each side fanning
// away from the centre line.
class KestaNineWayBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 9;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {89, 1, -8},  {90, 1, 0},   {89, 1, -16}, {89, 1, -24}, {0, 0, 0},
        {-89, 1, 24}, {-89, 1, 16}, {-90, 1, 0},  {-89, 1, 8},
    };

    KestaNineWayBarrage() : StraightShotBarrage(KESTA_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
