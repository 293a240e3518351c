// The shots: their start, their flight and the end of their life.
#include "characters/fiuna/fiuna_straight_bullet.h"

#include <gtest/gtest.h>

#include "fiuna_pools.h"
#include "platform/fake/fake_host.h"

namespace {

// Fixture that flies one shot at a time. The host is declared before the pools, so it exists
// before they are built and is destroyed after them.
class FiunaStraightBulletTest : public ::testing::Test {
protected:
    plat::fake::FakeHost host;
    FiunaPools pools;
};

}  // namespace

TEST_F(FiunaStraightBulletTest, InitPlacesTheShotOnAShotPlaneWithItsHitValues)
{
    const StraightBulletParams start{1, 2, 3, 0.5f, -0.25f};
    auto* shot = pools.fire<FiunaStraightBullet>(FIUNA_BULLET_SHOT, &start);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->plane(), pools.planes[FIUNA_PLANE_SHOT][0].get());
    EXPECT_EQ(shot->status.graphicKind, GRAPHIC_QUAD);
    EXPECT_EQ(pools.planesInUse(FIUNA_PLANE_MINE), 0u);
    EXPECT_EQ(shot->damage(), 100);
    EXPECT_EQ(shot->stagger, 90);
    EXPECT_FLOAT_EQ(shot->knockback, 0.05f);
    EXPECT_EQ(shot->hittable, 1);
    EXPECT_EQ(shot->frameCounter, 0u);
    EXPECT_FLOAT_EQ(shot->status.x, 1);
    EXPECT_FLOAT_EQ(shot->status.y, 2);
    EXPECT_FLOAT_EQ(shot->status.z, 3);
    EXPECT_FLOAT_EQ(shot->vx, 0.5f);
    EXPECT_FLOAT_EQ(shot->vz, -0.25f);
    // Without parameters there is no start or speed to take, and init reports -1.
    EXPECT_EQ(shot->init(nullptr), -1);
}

// Drawn after each of its first 301 updates; the 302nd, which finds its
// counter at 301, still moves it and ends it.
TEST_F(FiunaStraightBulletTest, FliesPointEightAFrameForThreeHundredAndTwoUpdates)
{
    const StraightBulletParams start{0, 1.5f, 20, 0, -0.8f};
    auto* shot = pools.fire<FiunaStraightBullet>(FIUNA_BULLET_SHOT, &start);
    // Kept apart because the shot drops its own pointer when it ends, while the test still has to
    // see the plane given back.
    BillboardQuad* plane = shot->plane();
    struct Check {
        int update;
        std::uint32_t counter;
        double z;
    };
    // Each z is 20 less 0.8 per update: update 3 gives 17.6, and update 301 gives -220.8.
    const Check checks[] = {{1, 1, 19.2}, {2, 2, 18.4}, {3, 3, 17.6}, {301, 301, 20 - 0.8 * 301}};
    std::size_t next = 0;
    int draws = 0;
    int update = 0;
    // The cap of 400 ends the loop even if the shot never leaves the list; the expected 302 then
    // fails.
    while (pools.listed() != 0 && update < 400) {
        ++update;
        pools.live.updateAll();
        // Drawing follows the update, so the update that takes the shot off the list adds nothing
        // to the count.
        pools.live.drawAll();
        draws += pools.drawList.count();
        // Emptied each round, or earlier frames would be counted again.
        pools.drawList.clear();
        if (next < std::size(checks) && checks[next].update == update) {
            EXPECT_EQ(shot->frameCounter, checks[next].counter) << update;
            EXPECT_NEAR(shot->status.z, checks[next].z, 1e-3) << update;
            EXPECT_FLOAT_EQ(shot->status.x, 0) << update;
            EXPECT_FLOAT_EQ(shot->status.y, 1.5f) << update;
            EXPECT_EQ(shot->inUse, 1) << update;
            ++next;
        }
    }
    EXPECT_EQ(update, 302);
    EXPECT_EQ(draws, 301);
    EXPECT_EQ(shot->frameCounter, 302u);
    EXPECT_NEAR(shot->status.z, 20 - 0.8 * 302, 1e-3);
    EXPECT_EQ(shot->inUse, 0);
    EXPECT_EQ(shot->plane(), nullptr);
    EXPECT_EQ(plane->inUse, 0);
}
