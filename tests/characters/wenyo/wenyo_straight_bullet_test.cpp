// The shot: Dorvia's start and hit values, the straight flight of every
// shot, and the image drawn as it is.
#include "characters/wenyo/wenyo_straight_bullet.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_host.h"
#include "wenyo_pools.h"

namespace {

class WenyoStraightBulletTest : public ::testing::Test {
protected:
    WenyoStraightBullet* fire(const StraightBulletParams& start)
    {
        return pools.fire<WenyoStraightBullet>(WENYO_BULLET_STRAIGHT, &start);
    }

    plat::fake::FakeHost host;
    WenyoPools pools;
};

}  // namespace

TEST_F(WenyoStraightBulletTest, InitPlacesTheShotOnAShotPlaneWithItsHitValues)
{
    WenyoStraightBullet* shot = fire({1, 2, 3, 0, 0.5f});
    EXPECT_EQ(shot->plane(), pools.planes[WENYO_PLANE_STRAIGHT][0].get());
    EXPECT_EQ(shot->status.graphicKind, GRAPHIC_QUAD);
    EXPECT_EQ(pools.planesInUse(WENYO_PLANE_ORBIT), 0u);
    EXPECT_EQ(shot->damage(), 100);
    EXPECT_EQ(shot->stagger, 100);
    EXPECT_FLOAT_EQ(shot->knockback, 0.05f);
    EXPECT_EQ(shot->frameCounter, 0u);
    EXPECT_EQ(shot->init(nullptr), -1);
}

// Placed at its start, then one velocity step per update, the first in the
// frame it was fired.
TEST_F(WenyoStraightBulletTest, FliesOneVelocityStepPerUpdateFromItsStart)
{
    WenyoStraightBullet* shot = fire({-1.25f, 1.5f, -24.75f, 0, 0.5f});
    const struct {
        int updates;
        float z;
    } cases[] = {{0, -24.75f}, {1, -24.25f}, {2, -23.75f}, {10, -19.75f}, {100, 25.25f}};
    int done = 0;
    for (const auto& c : cases) {
        for (; done < c.updates; ++done) pools.live.updateAll();
        EXPECT_FLOAT_EQ(shot->status.x, -1.25f) << c.updates;
        EXPECT_FLOAT_EQ(shot->status.y, 1.5f) << c.updates;
        EXPECT_FLOAT_EQ(shot->status.z, c.z) << c.updates;
        EXPECT_EQ(shot->frameCounter, static_cast<std::uint32_t>(c.updates));
    }
}

// Unlike Dorvia's shot, the plane keeps the turn it had: none.
TEST_F(WenyoStraightBulletTest, EachDrawQueuesThePlaneAtTheShotWithoutTurningIt)
{
    WenyoStraightBullet* shot = fire({2, 1.5f, -3, 0, -0.5f});
    BillboardQuad* plane = shot->plane();
    for (int draw = 1; draw <= 3; ++draw) {
        pools.live.updateAll();
        pools.live.drawAll();
        ASSERT_EQ(pools.drawList.count(), draw);
        EXPECT_EQ(pools.drawList.at(draw - 1), plane);
        const plat::gfx::Matrix& at = plane->getTranslationMatrix();
        EXPECT_FLOAT_EQ(at.m[3][0], 2);
        EXPECT_FLOAT_EQ(at.m[3][1], 1.5f);
        EXPECT_FLOAT_EQ(at.m[3][2], -3 - 0.5f * static_cast<float>(draw));
        plat::gfx::Matrix rotation;
        plane->getRotationMatrix(&rotation);
        EXPECT_FLOAT_EQ(rotation.m[0][0], 1);
        EXPECT_FLOAT_EQ(rotation.m[0][1], 0);
    }
}
