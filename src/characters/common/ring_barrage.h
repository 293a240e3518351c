#pragma once

#include <cstdint>

#include "battle/bullets/barrage.h"

// The specials that open rings of bullets around the fighter: ten to a
// ring, the inner ring turning one way, the middle ring set between its
// bullets and turning the other way, the outer ring in line with the inner.
// The barrage closes with the special sound.
class RingBarrage : public Barrage {
public:
    static constexpr std::uint32_t PER_RING = 10;
    static constexpr std::uint32_t MAX_RINGS = 3;
    static constexpr float SPACING = 36;  // degrees between the bullets of a ring

    // 0 when it fired; -1 for a barrage without its owner's pose.
    int fire(int arg) override;
    int update() override { return updateWithEndSound(); }

protected:
    // Bullets of the kind take OrbitBulletParams; up to MAX_RINGS rings going
    // round at `angleStep` degrees per frame.
    RingBarrage(std::uint32_t bulletKind, std::uint32_t rings, float angleStep)
        : bulletKind_(bulletKind), rings_(rings < MAX_RINGS ? rings : MAX_RINGS), angleStep_(angleStep)
    {
    }

private:
    std::uint32_t bulletKind_;
    std::uint32_t rings_;
    float angleStep_;
};
