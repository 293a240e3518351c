#pragma once

#include <cstdint>

#include "battle/bullets/bullet.h"

// Where a rising bullet or pillar stands, how fast it rises and how long
// it waits first.
struct RisingBulletParams {
    float x = 0;
    float y = 0;
    float z = 0;
    float riseSpeed = 0;
    int delay = 0;
};

// Waits its delay on the spot (drawn, and able to hit), then rises
// straight up until its time is up.
class KestaRisingBullet : public Bullet {
public:
    static constexpr std::uint32_t LIFETIME = 300;  // the last rising update that begins still flying
    static constexpr std::int32_t DAMAGE = 200;
    static constexpr std::int32_t STAGGER = 100;
    static constexpr float KNOCKBACK = 0.5f;

    // Takes a RisingBulletParams; -1 without one.
    int init(const void* params) override;
    int update() override;
    // The standard burst where it hit.
    void spawnHitEffect(EffectList* effects) override;

    float riseSpeed = 0;
    std::uint32_t frameCounter = 0;
    int delay = 0;

protected:
    // Placed, with its plane, its hit values and its counter cleared.
    void place(const RisingBulletParams& start, std::uint32_t planeKind, std::int32_t damage);
    // One step up; the step that begins past the lifetime still rises, and
    // ends the bullet.
    int rise(std::uint32_t lifetime);
};
