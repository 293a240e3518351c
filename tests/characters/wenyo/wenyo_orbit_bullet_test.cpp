// The orbit bullet: its start on its circle, its turn of 2 degrees a
// frame round wherever its owner stands, its fade and a bullet back from
// the pool.
#include "characters/wenyo/wenyo_orbit_bullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/common/orbit_bullet_params.h"
#include "platform/fake/fake_host.h"
#include "wenyo_pools.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

class WenyoOrbitBulletTest : public ::testing::Test {
protected:
    WenyoOrbitBullet* fire(const OrbitBulletParams& start)
    {
        return pools.fire<WenyoOrbitBullet>(WENYO_BULLET_ORBIT, &start);
    }

    void updates(int n)
    {
        for (int i = 0; i < n; ++i) pools.live.updateAll();
    }

    // The bullet stands `radius` from (x, z) at `degrees`.
    static void expectOnCircle(const Bullet& bullet, float x, float z, float radius, double degrees)
    {
        EXPECT_NEAR(bullet.status.x, x + radius * std::sin(degrees * RADIANS), 1e-4) << degrees;
        EXPECT_NEAR(bullet.status.z, z + radius * std::cos(degrees * RADIANS), 1e-4) << degrees;
    }

    plat::fake::FakeHost host;
    WenyoPools pools;
};

}  // namespace

TEST_F(WenyoOrbitBulletTest, InitPutsTheBulletOnItsCircleAtTheFiringHeightWithItsHitValues)
{
    pools.owner = {3, 2, -4, 0};
    WenyoOrbitBullet* bullet = fire({30, -2, 3});
    EXPECT_EQ(bullet->plane(), pools.planes[WENYO_PLANE_ORBIT][0].get());
    EXPECT_EQ(pools.planesInUse(WENYO_PLANE_STRAIGHT), 0u);
    EXPECT_EQ(bullet->damage(), 40);
    EXPECT_EQ(bullet->stagger, 80);
    EXPECT_FLOAT_EQ(bullet->knockback, 2.0f);
    EXPECT_FLOAT_EQ(bullet->angle, 30);
    EXPECT_FLOAT_EQ(bullet->angleStep, -2);
    EXPECT_FLOAT_EQ(bullet->radius, 3);
    EXPECT_EQ(bullet->frameCounter, 0u);
    EXPECT_FLOAT_EQ(bullet->status.y, 3.5f);
    expectOnCircle(*bullet, 3, -4, 3, 30);
    EXPECT_EQ(bullet->init(nullptr), -1);
}

// The update places the bullet first and turns it after: the first update
// still stands at the angle it was fired with. 180 frames make a turn.
TEST_F(WenyoOrbitBulletTest, TurnsTwoDegreesAFrameFromItsFiringAngle)
{
    pools.owner = {1, 0, 1, 0};
    WenyoOrbitBullet* bullet = fire({90, 2, 2});
    const struct {
        int update;
        double placedAt;  // degrees round the owner after this update
        float angle;      // the angle the next update places it at
    } cases[] = {
        {0, 90, 90}, {1, 90, 92}, {2, 92, 94}, {3, 94, 96}, {46, 180, 182}, {180, 448, 450}, {181, 450, 452},
    };
    int done = 0;
    for (const auto& c : cases) {
        updates(c.update - done);
        done = c.update;
        SCOPED_TRACE(c.update);
        expectOnCircle(*bullet, 1, 1, 2, c.placedAt);
        EXPECT_NEAR(bullet->angle, c.angle, 1e-3);
        EXPECT_EQ(bullet->frameCounter, static_cast<std::uint32_t>(c.update));
    }
}

TEST_F(WenyoOrbitBulletTest, FadesInOverItsFirstTwentyNineUpdatesAndIsOpaqueFromTheThirtieth)
{
    WenyoOrbitBullet* bullet = fire({0, 2, 2});
    const struct {
        int update;
        float alpha;
    } cases[] = {{1, 0.033f}, {2, 0.066f}, {15, 0.495f}, {29, 0.957f}, {30, 1.0f}, {31, 1.0f}, {300, 1.0f}};
    int done = 0;
    for (const auto& c : cases) {
        updates(c.update - done);
        done = c.update;
        const plat::gfx::ColorValue& colour = bullet->plane()->material.diffuse;
        EXPECT_FLOAT_EQ(colour.a, c.alpha) << c.update;
        EXPECT_FLOAT_EQ(colour.r, 1.0f);
        EXPECT_FLOAT_EQ(colour.g, 1.0f);
        EXPECT_FLOAT_EQ(colour.b, 1.0f);
    }
}

// The owner's pose is read anew every update, all its life; the height is
// that of the frame it was fired in.
TEST_F(WenyoOrbitBulletTest, FollowsTheOwnerInXAndZAndKeepsItsFiringHeight)
{
    pools.owner = {0, 1, 0, 0};
    WenyoOrbitBullet* bullet = fire({0, 2, 4});
    updates(10);
    pools.owner = {10, 6, 5, 45};
    updates(1);  // placed at 10 x 2 = 20 degrees round the new place
    expectOnCircle(*bullet, 10, 5, 4, 20);
    EXPECT_FLOAT_EQ(bullet->status.y, 2.5f);
    updates(200);
    pools.owner = {-30, -1, 40, 0};
    updates(1);
    expectOnCircle(*bullet, -30, 40, 4, 422);
    EXPECT_FLOAT_EQ(bullet->status.y, 2.5f);
}

// A bullet that ended and is taken again stands on its new circle before
// its first update, for the hit test and the draw alike.
TEST_F(WenyoOrbitBulletTest, ABulletTakenAgainStartsOnItsCircleNotWhereItsLastFlightEnded)
{
    pools.owner = {50, 0, 50, 0};
    WenyoOrbitBullet* first = fire({0, 2, 4});
    while (pools.listed() != 0) updates(1);
    pools.owner = {1, 0, 1, 0};
    WenyoOrbitBullet* again = fire({90, 2, 4});
    ASSERT_EQ(again, first);
    EXPECT_NEAR(again->status.x, 5, 1e-5);
    EXPECT_NEAR(again->status.z, 1, 1e-5);
    EXPECT_TRUE(again->hitTest(5, 0, 1, 0.5f, 1.5f));
    EXPECT_FALSE(again->hitTest(50, 0, 54, 0.5f, 1.5f));
    again->draw();
    ASSERT_EQ(pools.drawList.count(), 1);
    EXPECT_NEAR(again->plane()->getTranslationMatrix().m[3][0], 5, 1e-5);
    EXPECT_NEAR(again->plane()->getTranslationMatrix().m[3][2], 1, 1e-5);
}
