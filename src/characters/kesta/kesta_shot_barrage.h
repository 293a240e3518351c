#pragma once

#include <cstdint>

#include "characters/common/lane_shot_barrage.h"
#include "characters/kesta/kesta_kinds.h"

// The character's shots of every power level, at its shot speed.
class KestaShotBarrage : public LaneShotBarrage {
public:
    static constexpr float SPEED = 0.5f;

protected:
    KestaShotBarrage(const ShotLane* lanes, std::uint32_t laneCount)
        : LaneShotBarrage(lanes, laneCount, KESTA_BULLET_STRAIGHT, SPEED)
    {
    }
};
