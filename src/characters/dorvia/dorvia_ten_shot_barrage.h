#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/dorvia/dorvia_kinds.h"

// Power level 2: wings of three shots and a second centre shot 2.5 behind
// the fan; only the fan spreads, the rest fly parallel to the fighter.
class DorviaTenShotBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 10;
    static constexpr ShotLane LANES[BULLET_COUNT] = {
        {30, 6, 0},   {30, 4, 0},  {30, 2, 0},  {0, 0.5f, 5}, {0, 0.5f, 0},
        {0, 2.5f, 0}, {0, 0.5f, -5}, {-30, 2, 0}, {-30, 4, 0}, {-30, 6, 0},
    };

    DorviaTenShotBarrage() : StraightShotBarrage(DORVIA_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
