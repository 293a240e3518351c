// The ring bullet: its fade while it circles its owner, its flight away
// from the ring, the curve of each ring and a bullet back from the pool.
#include "characters/dorvia/dorvia_ring_bullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/common/orbit_bullet_params.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "dorvia_pools.h"
#include "platform/fake/fake_host.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

class DorviaRingBulletTest : public ::testing::Test {
protected:
    DorviaRingBullet* fire(const OrbitBulletParams& start)
    {
        return pools.fire<DorviaRingBullet>(DORVIA_BULLET_RING, &start);
    }

    void updates(int n)
    {
        for (int i = 0; i < n; ++i) pools.live.updateAll();
    }

    plat::fake::FakeHost host;
    DorviaPools pools;
};

}  // namespace

TEST_F(DorviaRingBulletTest, FadesInOverThirtyUpdatesAndIsOpaqueInFlight)
{
    DorviaRingBullet* bullet = fire({0, 4, 2});
    const struct {
        int update;
        float alpha;
    } cases[] = {{1, 0.033f}, {2, 0.066f}, {29, 0.957f}, {30, 0.99f}, {31, 1.0f}, {200, 1.0f}};
    int done = 0;
    for (const auto& c : cases) {
        updates(c.update - done);
        done = c.update;
        EXPECT_FLOAT_EQ(bullet->plane()->material.diffuse.a, c.alpha) << c.update;
        EXPECT_FLOAT_EQ(bullet->plane()->material.diffuse.r, 1.0f);
    }
}

// While it circles it follows the fighter; once it flies it does not.
TEST_F(DorviaRingBulletTest, CirclesTheOwnerWhereverItStandsThenLeavesAlongItsAngle)
{
    DorviaRingBullet* bullet = fire({90, 4, 2});
    updates(10);
    pools.owner = {10, 0, 5, 0};
    updates(1);  // placed at 90 + 10 x 4 = 130 degrees round the new place
    EXPECT_NEAR(bullet->status.x, 10 + 2 * std::sin(130 * RADIANS), 1e-4);
    EXPECT_NEAR(bullet->status.z, 5 + 2 * std::cos(130 * RADIANS), 1e-4);
    updates(19);
    EXPECT_FLOAT_EQ(bullet->angle, 90 + 30 * 4);
    const float x = bullet->status.x;
    const float z = bullet->status.z;
    pools.owner = {-50, 0, -50, 0};
    updates(1);  // inner ring: 0.4 degrees further, then a step of 0.4 along it
    EXPECT_NEAR(bullet->status.x, x + 0.4 * std::sin(210.4 * RADIANS), 1e-4);
    EXPECT_NEAR(bullet->status.z, z + 0.4 * std::cos(210.4 * RADIANS), 1e-4);
}

// In flight the inner ring turns +0.4 degrees a frame, the middle -0.4 and
// the outer not at all; the first flight update already turns.
TEST_F(DorviaRingBulletTest, InFlightTheInnerAndMiddleRingsCurveAndTheOuterFliesStraight)
{
    auto barrage = pools.barrage<DorviaThreeRingBarrage>();
    barrage->fire(0);
    updates(30);
    const struct {
        std::uint32_t bullet;
        float turn;
    } cases[] = {{0, 0.4f}, {13, -0.4f}, {27, 0}};
    for (const auto& c : cases) {
        auto* bullet = static_cast<DorviaRingBullet*>(barrage->bullets[c.bullet]);
        const float start = bullet->angle;
        for (int step = 1; step <= 5; ++step) {
            const float x = bullet->status.x;
            const float z = bullet->status.z;
            bullet->update();
            EXPECT_NEAR(bullet->angle, start + step * c.turn, 1e-4) << c.bullet;
            EXPECT_NEAR(std::hypot(bullet->status.x - x, bullet->status.z - z), 0.4, 1e-5);
            EXPECT_NEAR(std::atan2(bullet->status.x - x, bullet->status.z - z),
                        std::remainder(bullet->angle * RADIANS, 2 * 3.14159265358979), 1e-4);
        }
    }
}

// A bullet that ended far away and is taken again stands on its new ring
// before its first update, for the hit test and the draw alike.
TEST_F(DorviaRingBulletTest, ABulletTakenAgainStartsOnItsRingNotWhereItsLastFlightEnded)
{
    DorviaRingBullet* first = fire({0, 4, 4});
    while (pools.listed() != 0) updates(1);
    ASSERT_GT(std::hypot(first->status.x, first->status.z), 200);
    pools.owner = {1, 0, 1, 0};
    DorviaRingBullet* again = fire({90, 4, 4});
    ASSERT_EQ(again, first);
    EXPECT_NEAR(again->status.x, 5, 1e-5);
    EXPECT_NEAR(again->status.z, 1, 1e-5);
    EXPECT_TRUE(again->hitTest(5, 0, 1, 0.5f, 1.5f));
    again->draw();
    ASSERT_EQ(pools.drawList.count(), 1);
    EXPECT_NEAR(again->plane()->getTranslationMatrix().m[3][0], 5, 1e-5);
    EXPECT_NEAR(again->plane()->getTranslationMatrix().m[3][2], 1, 1e-5);
}
