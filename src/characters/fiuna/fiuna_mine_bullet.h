#pragma once

#include <cstdint>

#include "characters/fiuna/fiuna_straight_bullet.h"

// Where a mine is scattered around: the centre, and the radius in whole
// units (at least 1) within which it lands.
struct MineBulletParams {
    float x = 0;
    float y = 0;
    float z = 0;
    int radius = 1;
};

// The specials: a mine lands at a random spot near the centre and stays
// still while it fades in, becomes dangerous once fully shown, then drifts
// slowly in a random direction. Its hit, draw and burst are the shot's.
class FiunaMineBullet : public FiunaStraightBullet {
public:
    static constexpr std::int32_t DAMAGE = 200;
    static constexpr std::int32_t STAGGER = 120;
    static constexpr float KNOCKBACK = 0.05f;
    static constexpr float DRIFT_SPEED = 0.02f;
    static constexpr std::uint32_t LIFETIME = 900;  // the last drift update that begins still drifting
    static constexpr int MIN_DELAY = 20;
    static constexpr int DELAY_SCATTER = 20;
    static constexpr float FADE_STEP = 0.05f;

    // Takes a MineBulletParams; -1 without one. Draws four random numbers,
    // in this order: distance, direction, drift heading, delay.
    int init(const void* params) override;
    int update() override;

    std::int32_t delay = 0;  // frames still to wait before it drifts
    float fade = 0;          // the plane's opacity while it fades in
};
