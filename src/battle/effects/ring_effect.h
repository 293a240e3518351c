#pragma once

#include "battle/effects/effect.h"

// Updates a ring runs; the next one ends it.
inline constexpr std::uint32_t RING_LIFETIME = 15;

// One ring growing by a unit per update from nothing; drawn as the base
// draws, its one quad at the start point.
class RingEffect : public Effect {
public:
    int start(float px, float py, float pz) override;
    int update() override;
};
