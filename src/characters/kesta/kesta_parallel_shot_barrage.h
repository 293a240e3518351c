#pragma once

#include "characters/kesta/kesta_shot_barrage.h"

// Power level 0: three parallel shots, from the centre and one unit to
// either side.
class KestaParallelShotBarrage : public KestaShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 3;
    static constexpr ShotLane LANES[BULLET_COUNT] = {{90, 1, 0}, {0, 0, 0}, {-90, 1, 0}};

    KestaParallelShotBarrage() : KestaShotBarrage(LANES, BULLET_COUNT) {}
};
