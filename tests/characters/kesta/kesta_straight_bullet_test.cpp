// The shots: their start, their flight and the end of their life.
#include "characters/kesta/kesta_straight_bullet.h"

#include <gtest/gtest.h>

#include "kesta_pools.h"
#include "platform/fake/fake_host.h"

namespace {

class KestaStraightBulletTest : public ::testing::Test {
protected:
    // A shot from the pool, initialised and listed as a barrage lists it.
    KestaStraightBullet* fire(const StraightBulletParams& start)
    {
        return pools.fire<KestaStraightBullet>(KESTA_BULLET_STRAIGHT, &start);
    }

    plat::fake::FakeHost host;
    KestaPools pools;
};

}  // namespace

TEST_F(KestaStraightBulletTest, InitPlacesTheShotOnAShotPlaneWithItsHitValues)
{
    KestaStraightBullet* shot = fire({1, 2, 3, 0.5f, -0.25f});
    EXPECT_EQ(shot->plane(), pools.planes[KESTA_PLANE_SHOT][0].get());
    EXPECT_EQ(shot->status.graphicKind, GRAPHIC_QUAD);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_SHOT), 1u);
    EXPECT_EQ(shot->damage(), 50);
    EXPECT_EQ(shot->stagger, 50);
    EXPECT_FLOAT_EQ(shot->knockback, 0.1f);
    EXPECT_EQ(shot->frameCounter, 0u);
    EXPECT_FLOAT_EQ(shot->status.x, 1);
    EXPECT_FLOAT_EQ(shot->status.y, 2);
    EXPECT_FLOAT_EQ(shot->status.z, 3);
    EXPECT_EQ(shot->init(nullptr), -1);
}

// Drawn after each of its first 301 updates; the 302nd ends it, and the
// last place it was drawn at is 150.5 units out at 0.5 a frame.
TEST_F(KestaStraightBulletTest, FliesAtItsVelocityUntilItsThreeHundredAndSecondUpdate)
{
    KestaStraightBullet* shot = fire({1, 1.5f, 0, 0.5f, -0.25f});
    struct Frame {
        int update;
        float x, z;
    };
    const Frame checks[] = {{1, 1.5f, -0.25f}, {2, 2, -0.5f}, {3, 2.5f, -0.75f}, {301, 151.5f, -75.25f}};
    int check = 0;
    int draws = 0;
    float lastDrawnX = 0;
    int update = 0;
    while (pools.listed() != 0 && update < 400) {
        ++update;
        pools.live.updateAll();
        pools.live.drawAll();
        if (pools.drawList.count() != 0) {
            ++draws;
            lastDrawnX = shot->plane()->getTranslationMatrix().m[3][0];
        }
        pools.drawList.clear();
        if (check < 4 && checks[check].update == update) {
            EXPECT_FLOAT_EQ(shot->status.x, checks[check].x) << update;
            EXPECT_FLOAT_EQ(shot->status.z, checks[check].z) << update;
            EXPECT_FLOAT_EQ(shot->status.y, 1.5f);
            ++check;
        }
    }
    EXPECT_EQ(update, 302);
    EXPECT_EQ(draws, 301);
    EXPECT_FLOAT_EQ(lastDrawnX - 1, 150.5f);
    EXPECT_FLOAT_EQ(shot->status.x, 152);  // the last update still moved it
    EXPECT_EQ(shot->inUse, 0);
    EXPECT_EQ(shot->plane(), nullptr);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_SHOT), 0u);
}
