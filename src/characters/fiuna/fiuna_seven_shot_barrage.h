#pragma once

#include "characters/fiuna/fiuna_shot_barrage.h"

// Power level 2: the five shots and two more, wider out to either side.
class FiunaSevenShotBarrage : public FiunaShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 7;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {30, -2, 0}, {13, -2, 0}, {0, -4, 0}, {0, 0, 0}, {180, -4, 0}, {-13, -2, 0}, {-30, -2, 0},
    };

    FiunaSevenShotBarrage() : FiunaShotBarrage(LANES, BULLET_COUNT) {}
};
