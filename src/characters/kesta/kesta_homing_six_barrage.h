#pragma once

#include "characters/kesta/kesta_homing_barrage.h"

// Power level 2: 3 homing bullets to each side.
class KestaHomingSixBarrage : public KestaHomingBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 6;

    KestaHomingSixBarrage() : KestaHomingBarrage(BULLET_COUNT / 2) {}
};
