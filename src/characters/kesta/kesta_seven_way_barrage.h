#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/kesta/kesta_kinds.h"

// Power level 1: the three parallel shots and two on each side fanning
// away from the centre line. The angled ones start at 89 degrees, a hair
// behind the parallel shot of their side.
class KestaSevenWayBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 7;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {89, 1, -8}, {90, 1, 0}, {89, 1, -16}, {0, 0, 0}, {-89, 1, 16}, {-90, 1, 0}, {-89, 1, 8},
    };

    KestaSevenWayBarrage() : StraightShotBarrage(KESTA_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
