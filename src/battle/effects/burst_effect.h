#pragma once

#include "battle/effects/effect.h"

inline constexpr int BURST_SPARK_COUNT = 10;
// Updates a burst runs; the next one ends it.
inline constexpr std::uint32_t BURST_LIFETIME = 30;

// Ten sparks flying out from the hit point in a flat star, some drifting up,
// some down, fading over their last ten updates.
class BurstEffect : public Effect {
public:
    // Takes one number from the run-time's random sequence for the drift.
    int start(float px, float py, float pz) override;
    int update() override;
    int draw() override;

    float rate = 0;
    float angles[BURST_SPARK_COUNT] = {};
    float sparkX[BURST_SPARK_COUNT] = {};
    float sparkY[BURST_SPARK_COUNT] = {};
    float sparkZ[BURST_SPARK_COUNT] = {};
    float alphas[BURST_SPARK_COUNT] = {};
};
