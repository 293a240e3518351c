// The shot: its start, the flight it shares with every straight bullet,
// and the spin of its image, which stays with the plane.
#include "characters/dorvia/dorvia_straight_bullet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dorvia_pools.h"
#include "platform/fake/fake_host.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

class DorviaStraightBulletTest : public ::testing::Test {
protected:
    DorviaStraightBullet* fire(const StraightBulletParams& start)
    {
        return pools.fire<DorviaStraightBullet>(DORVIA_BULLET_STRAIGHT, &start);
    }

    // The plane's turn in the plane of the screen, from its rotation.
    static double rollOf(const BillboardQuad& plane)
    {
        plat::gfx::Matrix rotation;
        plane.getRotationMatrix(&rotation);
        return std::atan2(rotation.m[0][1], rotation.m[0][0]) / RADIANS;
    }

    plat::fake::FakeHost host;
    DorviaPools pools;
};

}  // namespace

TEST_F(DorviaStraightBulletTest, InitPlacesTheShotOnAShotPlaneWithItsHitValues)
{
    DorviaStraightBullet* shot = fire({1, 2, 3, 0.5f, -0.25f});
    EXPECT_EQ(shot->plane(), pools.planes[DORVIA_PLANE_STRAIGHT][0].get());
    EXPECT_EQ(shot->status.graphicKind, GRAPHIC_QUAD);
    EXPECT_EQ(pools.planesInUse(DORVIA_PLANE_RING), 0u);
    EXPECT_EQ(shot->damage(), 100);
    EXPECT_EQ(shot->stagger, 100);
    EXPECT_FLOAT_EQ(shot->knockback, 0.05f);
    EXPECT_EQ(shot->frameCounter, 0u);
    EXPECT_FLOAT_EQ(shot->status.x, 1);
    EXPECT_FLOAT_EQ(shot->status.y, 2);
    EXPECT_FLOAT_EQ(shot->status.z, 3);
    shot->update();
    EXPECT_FLOAT_EQ(shot->status.x, 1.5f);
    EXPECT_FLOAT_EQ(shot->status.z, 2.75f);
    EXPECT_EQ(shot->init(nullptr), -1);
}

// Every draw turns the plane 2 degrees more; the next shot on the same
// plane goes on from there.
TEST_F(DorviaStraightBulletTest, EachDrawSpinsThePlaneTwoDegreesMoreAndTheSpinStaysWithThePlane)
{
    DorviaStraightBullet* shot = fire({0, 1.5f, 0, 0, -0.5f});
    BillboardQuad* plane = shot->plane();
    for (int draw = 1; draw <= 3; ++draw) {
        pools.live.drawAll();
        EXPECT_NEAR(std::fabs(rollOf(*plane)), 2.0 * draw, 1e-3);
    }
    EXPECT_EQ(pools.drawList.count(), 3);
    EXPECT_EQ(pools.drawList.at(0), plane);
    shot->finish();
    pools.live.updateAll();
    DorviaStraightBullet* next = fire({0, 1.5f, 0, 0, -0.5f});
    ASSERT_EQ(next->plane(), plane);
    pools.live.drawAll();
    EXPECT_NEAR(std::fabs(rollOf(*plane)), 8, 1e-3);
}
