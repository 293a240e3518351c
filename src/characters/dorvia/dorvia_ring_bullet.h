#pragma once

#include <cstdint>

#include "characters/common/orbit_bullet.h"

// The specials: a bullet that circles its owner while it fades in, then
// leaves the ring along its angle. The inner ring curves one way, the
// middle ring the other, the outer ring flies straight.
class DorviaRingBullet : public OrbitBullet {
public:
    static constexpr std::int32_t DAMAGE = 300;
    static constexpr std::int32_t STAGGER = 100;
    static constexpr float KNOCKBACK = 0.05f;
    // Updates spent circling the owner.
    static constexpr std::uint32_t ORBIT_FRAMES = 30;
    // The last update a ring bullet may begin still flying.
    static constexpr std::uint32_t LIFETIME = 600;
    // Degrees per frame the rings go round, the middle ring the other way.
    static constexpr float ORBIT_STEP = 4.0f;
    static constexpr float FADE_STEP = 0.033f;
    static constexpr float FLIGHT_SPEED = 0.4f;
    // Degrees per frame the inner and middle rings curve in flight.
    static constexpr float CURVE = 0.4f;
    static constexpr float INNER_RADIUS = 2.0f;
    static constexpr float MIDDLE_RADIUS = 3.0f;

    // Takes an OrbitBulletParams; -1 without one.
    int init(const void* params) override;
    int update() override;
    int draw() override;
};
