#pragma once

#include <cstdint>

#include "characters/fiuna/fiuna_mine_barrage.h"

// Power level 0: 20 mines within 5 units of the fighter.
class FiunaTwentyMineBarrage : public FiunaMineBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 20;
    static constexpr int RADIUS = 5;

    FiunaTwentyMineBarrage() : FiunaMineBarrage(RADIUS) {}
};
