#pragma once

#include "characters/fiuna/fiuna_shot_barrage.h"

// Power level 0: a point four units ahead and two shots two units out to
// either side of it.
class FiunaArrowheadBarrage : public FiunaShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 3;
    static constexpr ShotLane LANES[BULLET_COUNT] = {{13, -2, 0}, {0, -4, 0}, {-13, -2, 0}};

    FiunaArrowheadBarrage() : FiunaShotBarrage(LANES, BULLET_COUNT) {}
};
