/*
 * Takes bullets from the pool, places them ring by ring at even angles round the fighter's facing,
 * hands back the surplus, lists the rest and sets the end delay.
 */
#include "characters/common/ring_barrage.h"

#include "battle/bullets/bullet.h"
#include "battle/fighter/pose_record.h"
#include "characters/common/orbit_bullet_params.h"
#include "characters/common/unplaced_bullets.h"

namespace {

// Per ring: its start off the facing, its direction of turn and its radius.
struct Ring {
    float offset;
    float turn;
    float radius;
};
constexpr Ring RINGS[RingBarrage::MAX_RINGS] = {{0, 1, 2.0f}, {18, -1, 3.0f}, {0, 1, 4.0f}};

}  // namespace

int RingBarrage::fire(int)
{
    if (ownerPose == nullptr) return -1;
    const float facing = ownerPose->facing;
    takeBullets(bulletKind_);
    const std::uint32_t placed = rings_ * PER_RING;
    for (std::uint32_t i = 0; i < count && i < placed; ++i) {
        if (bullets[i] == nullptr) continue;
        const Ring& ring = RINGS[i / PER_RING];
        OrbitBulletParams start;
        // Bullet 13 is the fourth of the middle ring: 3 * 36 + 18 puts it 126 degrees past the
        // facing, midway between inner bullets at 108 and 144.
        start.angle = static_cast<float>(i % PER_RING) * SPACING + facing + ring.offset;
        start.angleStep = ring.turn * angleStep_;
        start.radius = ring.radius;
        bullets[i]->init(&start);
    }
    // Must come before listBullets, so the surplus slots are already null by then.
    returnUnplacedBullets(*this, placed);
    listBullets();
    endDelay = END_DELAY;
    return 0;
}
