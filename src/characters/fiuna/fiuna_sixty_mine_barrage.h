#pragma once

#include <cstdint>

#include "characters/fiuna/fiuna_mine_barrage.h"

// Power level 2: 60 mines within 10 units of the fighter.
class FiunaSixtyMineBarrage : public FiunaMineBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 60;
    static constexpr int RADIUS = 10;

    FiunaSixtyMineBarrage() : FiunaMineBarrage(RADIUS) {}
};
