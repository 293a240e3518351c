#pragma once

#include <cstdint>

#include "characters/common/lane_shot_barrage.h"
#include "characters/fiuna/fiuna_kinds.h"

// The character's shots of every power level: arrowheads of fast shots that
// all fly along the fighter's facing, whichever side they start on.
class FiunaShotBarrage : public LaneShotBarrage {
public:
    static constexpr float SPEED = 0.8f;

protected:
    FiunaShotBarrage(const ShotLane* lanes, std::uint32_t laneCount)
        : LaneShotBarrage(lanes, laneCount, FIUNA_BULLET_SHOT, SPEED)
    {
    }
};
