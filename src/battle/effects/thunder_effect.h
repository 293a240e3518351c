#pragma once

#include "battle/effects/effect.h"

inline constexpr int THUNDER_BOLT_COUNT = 12;
// Updates a thunder runs; the next one ends it.
inline constexpr std::uint32_t THUNDER_LIFETIME = 10;

// A star of twelve bolts around the hit point, each turned its own way and
// growing by 1.5 units per update.
class ThunderEffect : public Effect {
public:
    int start(float px, float py, float pz) override;
    int update() override;
    int draw() override;

    // Degrees.
    float rotX[THUNDER_BOLT_COUNT] = {};
    float rotY[THUNDER_BOLT_COUNT] = {};
    float rotZ[THUNDER_BOLT_COUNT] = {};
    float posX[THUNDER_BOLT_COUNT] = {};
    float posY[THUNDER_BOLT_COUNT] = {};
    float posZ[THUNDER_BOLT_COUNT] = {};
};
