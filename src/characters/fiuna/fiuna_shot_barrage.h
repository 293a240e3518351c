#pragma once

#include <cstdint>

#include "characters/common/straight_shot_barrage.h"
#include "characters/fiuna/fiuna_kinds.h"

// The character's shots of every power level: arrowheads of fast shots that
// all fly along the fighter's facing, whichever side they start on.
class FiunaShotBarrage : public StraightShotBarrage {
public:
    static constexpr float SHOT_SPEED = 0.8f;

protected:
    FiunaShotBarrage(const ShotLane* lanes, std::uint32_t laneCount)
        : StraightShotBarrage(FIUNA_BULLET_SHOT, lanes, laneCount, SHOT_SPEED)
    {
    }
};
