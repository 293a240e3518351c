#pragma once

#include <cstdint>

#include "battle/bullets/bullet.h"

// The start of every straight bullet: where it is placed and its velocity.
struct StraightBulletParams {
    float x = 0;
    float y = 0;
    float z = 0;
    float vx = 0;
    float vz = 0;
};

// A bullet that flies at a constant velocity until its time is up. The
// characters' straight bullets derive from it and give it its init.
class StraightBullet : public Bullet {
public:
    // The last update a straight bullet may begin still flying.
    static constexpr std::uint32_t LIFETIME = 300;

    int update() override { return moveStraight(); }
    // One step along the velocity; the step that begins past the lifetime
    // still moves, and ends the bullet. Slower bullets may live longer.
    int moveStraight(std::uint32_t lifetime = LIFETIME);

    float vx = 0;
    float vz = 0;
    std::uint32_t frameCounter = 0;  // updates so far

protected:
    // What every straight init does first: a plane of the kind, the start
    // point and the velocity, and the count from 0.
    void start(const StraightBulletParams& params, std::uint32_t planeKind);
};
