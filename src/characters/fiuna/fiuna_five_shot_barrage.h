#pragma once

#include "characters/fiuna/fiuna_shot_barrage.h"

// Power level 1: the arrowhead, one shot from the fighter and one from four
// units behind it, which flies forward through the fighter.
class FiunaFiveShotBarrage : public FiunaShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 5;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {13, -2, 0}, {0, -4, 0}, {0, 0, 0}, {180, -4, 0}, {-13, -2, 0},
    };

    FiunaFiveShotBarrage() : FiunaShotBarrage(LANES, BULLET_COUNT) {}
};
