#pragma once

#include "characters/kesta/kesta_homing_barrage.h"

// Power level 1: 2 homing bullets to each side.
class KestaHomingFourBarrage : public KestaHomingBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 4;

    KestaHomingFourBarrage() : KestaHomingBarrage(BULLET_COUNT / 2) {}
};
