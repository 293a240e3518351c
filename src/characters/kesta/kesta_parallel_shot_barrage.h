#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/kesta/kesta_kinds.h"

// Power level 0: three parallel shots, from the centre and one unit to
// either side.
class KestaParallelShotBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 3;
    static constexpr ShotLane LANES[BULLET_COUNT] = {{90, 1, 0}, {0, 0, 0}, {-90, 1, 0}};

    KestaParallelShotBarrage() : StraightShotBarrage(KESTA_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
