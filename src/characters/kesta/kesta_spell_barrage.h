#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"

// The barrage of a spell card that is never available: it fires nothing
// and ends at its first update.
class KestaSpellBarrage : public Barrage {
public:
    static constexpr std::uint32_t BULLET_COUNT = 2;

    int fire(int) override { return fireNothing(); }
    int update() override { return updateImmediateEnd(); }
    // Takes, places and lists no bullet and plays nothing.
    int fireNothing() { return 0; }
};
