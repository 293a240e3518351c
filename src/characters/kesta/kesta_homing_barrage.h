#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"

// The specials of every power level: homing bullets released one unit to
// either side of the fighter, each leaving 45 degrees or more off the
// facing toward its own side. The bullets of the left side (facing + 90)
// spin left and come first. The barrage closes with the special sound.
class KestaHomingBarrage : public Barrage {
public:
    static constexpr std::uint32_t MAX_PER_SIDE = 3;
    // How far each bullet of a side leaves off the facing, in firing order.
    static constexpr float SPREAD[MAX_PER_SIDE] = {45, 60, 75};
    static constexpr float HEIGHT = 1.5f;

    // 0 when it fired; -1 for a barrage without its owner's pose.
    int fire(int arg) override;
    int update() override { return updateWithEndSound(); }

protected:
    // Up to MAX_PER_SIDE bullets on each side.
    explicit KestaHomingBarrage(std::uint32_t perSide) : perSide_(perSide < MAX_PER_SIDE ? perSide : MAX_PER_SIDE) {}

private:
    std::uint32_t perSide_;
};
