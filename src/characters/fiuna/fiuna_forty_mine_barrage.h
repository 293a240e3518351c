#pragma once

#include <cstdint>

#include "characters/fiuna/fiuna_mine_barrage.h"

// Power level 1: 40 mines within 7 units of the fighter.
class FiunaFortyMineBarrage : public FiunaMineBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 40;
    static constexpr int RADIUS = 7;

    FiunaFortyMineBarrage() : FiunaMineBarrage(RADIUS) {}
};
