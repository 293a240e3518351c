#pragma once

#include <cstdint>

#include "battle/bullets/bullet.h"

struct OrbitBulletParams;

// A bullet that circles its owner: where it is on its circle and how fast
// it goes round. The characters' classes give it its flight and hit values.
class OrbitBullet : public Bullet {
public:
    // Above the owner's feet, at the height of the firing frame.
    static constexpr float HEIGHT = 1.5f;

    // The standard burst where it hit.
    void spawnHitEffect(EffectList* effects) override;

    float angle = 0;      // degrees
    float angleStep = 0;  // degrees per frame while circling
    float radius = 0;
    std::uint32_t frameCounter = 0;  // updates so far

protected:
    // What every orbiting init does first: a plane of the kind, the circle
    // of the record, the height and the count from 0. The bullet is put on
    // its circle at once, so that one back from the pool is never drawn or
    // hit where its last flight ended.
    void start(const OrbitBulletParams& params, std::uint32_t planeKind);
    // On the circle at the current angle, around where the owner stands now.
    void placeOnRing();
};
