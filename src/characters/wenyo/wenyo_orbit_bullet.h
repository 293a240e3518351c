#pragma once

#include <cstdint>

#include "characters/common/orbit_bullet.h"

// The specials: a bullet that circles its owner wherever it goes, at the
// height of the firing frame, fading in over its first frames, until its
// time is up.
class WenyoOrbitBullet : public OrbitBullet {
public:
    static constexpr std::int32_t DAMAGE = 40;
    static constexpr std::int32_t STAGGER = 80;
    static constexpr float KNOCKBACK = 2.0f;
    // The last update an orbit bullet may begin still circling.
    static constexpr std::uint32_t LIFETIME = 300;
    // Degrees per frame the rings go round, the middle ring the other way.
    static constexpr float ORBIT_STEP = 2.0f;
    // Updates until the image is fully opaque.
    static constexpr std::uint32_t FADE_FRAMES = 30;
    static constexpr float FADE_STEP = 0.033f;

    // Takes an OrbitBulletParams; -1 without one.
    int init(const void* params) override;
    int update() override;
};
