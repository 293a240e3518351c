/*
 * Recomputes where each bullet of a freshly fired ring barrage should stand and compares that with
 * the bullet's own fields and its slot in the live list. The bullet's index alone picks its ring
 * and its place on it, so the check needs an otherwise empty list and no update since the firing.
 */
#include "characters/common/ring_starts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/common/orbit_bullet.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

// Per ring: the start off i x 36 + facing, the direction of turn and the radius.
struct Ring {
    float offset, turn, radius;
};
const Ring RINGS[3] = {{0, 1, 2.0f}, {18, -1, 3.0f}, {0, 1, 4.0f}};

}  // namespace

void expectRingsOpened(const BulletPools& pools, const Barrage& barrage, float step)
{
    const PoseRecord& owner = pools.owner;
    // RINGS has three entries of ten bullets each; a higher count would index past it.
    ASSERT_LE(barrage.count, 30u);
    for (std::uint32_t i = 0; i < barrage.count; ++i) {
        SCOPED_TRACE(testing::Message() << "bullet " << i);
        const Ring& r = RINGS[i / 10];
        const auto* bullet = static_cast<const OrbitBullet*>(barrage.bullets[i]);
        ASSERT_EQ(pools.live.slots[i], bullet);
        // Not wrapped at 360: bullet 19 with facing 30 expects 9 x 36 + 30 + 18 = 372.
        const float angle = static_cast<float>(i % 10) * 36 + owner.facing + r.offset;
        EXPECT_FLOAT_EQ(bullet->angle, angle);
        EXPECT_FLOAT_EQ(bullet->angleStep, r.turn * step);
        EXPECT_FLOAT_EQ(bullet->radius, r.radius);
        EXPECT_FLOAT_EQ(bullet->status.y, owner.y + 1.5f);
        EXPECT_NEAR(bullet->status.x, owner.x + r.radius * std::sin(angle * RADIANS), 1e-4);
        EXPECT_NEAR(bullet->status.z, owner.z + r.radius * std::cos(angle * RADIANS), 1e-4);
        EXPECT_EQ(bullet->frameCounter, 0u);
        EXPECT_NE(bullet->plane(), nullptr);
    }
}
