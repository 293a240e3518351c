#pragma once

#include "characters/common/straight_shot_barrage.h"
#include "characters/dorvia/dorvia_kinds.h"

// Power level 0: a fan of three from just behind the fighter, 5 degrees
// apart.
class DorviaThreeWayBarrage : public StraightShotBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 3;
    static constexpr ShotLane LANES[BULLET_COUNT] = {{0, 0.5f, 5}, {0, 0.5f, 0}, {0, 0.5f, -5}};

    DorviaThreeWayBarrage() : StraightShotBarrage(DORVIA_BULLET_STRAIGHT, LANES, BULLET_COUNT) {}
};
