#pragma once

#include "characters/kesta/kesta_homing_barrage.h"

// Power level 0: 1 homing bullet to each side.
class KestaHomingPairBarrage : public KestaHomingBarrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 2;

    KestaHomingPairBarrage() : KestaHomingBarrage(BULLET_COUNT / 2) {}
};
