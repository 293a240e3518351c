#pragma once

#include <cstdint>

#include "battle/bullets/bullet.h"

// Where a homing bullet appears, which way it spins and where it first heads.
struct HomingBulletParams {
    float x = 0;
    float y = 0;
    float z = 0;
    std::uint8_t spinLeft = 0;
    float heading = 0;
};

// The specials: fade in on the spot, then fly slowly and turn a degree a
// frame toward the opponent, trailed by three fading images of the path.
class KestaHomingBullet : public Bullet {
public:
    static constexpr int TRAILS = 3;
    static constexpr int HISTORY = 15;
    static constexpr std::uint32_t FADE_FRAMES = 30;
    static constexpr std::uint32_t LIFETIME = 600;  // the last update that begins still flying
    static constexpr float SPEED = 0.3f;
    static constexpr std::int32_t DAMAGE = 120;
    static constexpr std::int32_t STAGGER = 200;
    static constexpr float KNOCKBACK = 0.5f;

    // Takes a HomingBulletParams; -1 without one.
    int init(const void* params) override;
    int update() override;
    // Gives the trail planes back; the head goes back when the life ends.
    int release() override;
    int draw() override;
    // The standard burst where it hit.
    void spawnHitEffect(EffectList* effects) override;

    float speed = 0;
    float heading = 0;
    std::uint32_t frameCounter = 0;
    BillboardQuad* trailPlanes[TRAILS] = {};  // not owned
    float trailX[TRAILS] = {};
    float trailZ[TRAILS] = {};
    float historyX[HISTORY] = {};  // index 0 the newest position
    float historyZ[HISTORY] = {};
    std::uint8_t spinLeft = 0;
    float roll = 0;

private:
    // The head at `alpha` and the trails fainter with their age.
    void setAlpha(float alpha);
    void turnTowardTarget();
    void remember();
};
