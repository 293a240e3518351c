// The spell card's pillars: the fade below the ground, the rise, and the
// hit test that compares heights.
#include "characters/kesta/kesta_pillar_bullet.h"

#include <gtest/gtest.h>

#include <vector>

#include "kesta_pools.h"
#include "platform/fake/fake_host.h"

namespace {

class KestaPillarBulletTest : public ::testing::Test {
protected:
    KestaPillarBullet* place(const RisingBulletParams& start)
    {
        return pools.fire<KestaPillarBullet>(KESTA_BULLET_PILLAR, &start);
    }
    float planeAlpha(const Bullet* bullet) const { return bullet->plane()->material.diffuse.a; }

    plat::fake::FakeHost host;
    KestaPools pools;
};

// The fighter of every hit test here: on the ground at the origin.
constexpr float FIGHTER_HALF = 0.5f;
constexpr float FIGHTER_HEIGHT = 1.5f;

}  // namespace

TEST_F(KestaPillarBulletTest, InitTakesAPillarPlaneInvisibleAndAddsTheFadeToItsDelay)
{
    KestaPillarBullet* pillar = place({1, -7, 2, 0.05f, 10});
    EXPECT_EQ(pillar->plane(), pools.planes[KESTA_PLANE_PILLAR][0].get());
    EXPECT_EQ(pillar->delay, 50);
    EXPECT_EQ(planeAlpha(pillar), 0.0f);
    EXPECT_EQ(pillar->plane()->material.diffuse.r, 1.0f);
    EXPECT_EQ(pillar->damage(), 700);
    EXPECT_EQ(pillar->stagger, 100);
    EXPECT_FLOAT_EQ(pillar->knockback, 0.5f);
}

// Forty steps of 0.025 stop just short of 1 in single precision, so a
// longer delay takes one step more, to 1.025, and the fade stops there.
TEST_F(KestaPillarBulletTest, FadesInOnTheSpotThroughItsDelayThenRises)
{
    KestaPillarBullet* soon = place({0, -7, 0, 0.05f, 0});
    KestaPillarBullet* late = place({3, -7, 0, 0.05f, 5});
    for (int update = 1; update <= 40; ++update) {
        pools.live.updateAll();
        EXPECT_FLOAT_EQ(soon->status.y, -7) << update;
    }
    EXPECT_LT(planeAlpha(soon), 1.0f);
    EXPECT_GT(planeAlpha(soon), 0.999f);
    pools.live.updateAll();
    EXPECT_FLOAT_EQ(soon->status.y, -6.95f);
    EXPECT_FLOAT_EQ(late->status.y, -7);
    EXPECT_FLOAT_EQ(planeAlpha(late), 1.025f);
    for (int update = 42; update <= 45; ++update) pools.live.updateAll();
    EXPECT_FLOAT_EQ(planeAlpha(late), 1.025f);
    EXPECT_FLOAT_EQ(late->status.y, -7);
    pools.live.updateAll();
    EXPECT_FLOAT_EQ(late->status.y, -6.95f);
}

TEST_F(KestaPillarBulletTest, EndsOnItsFourHundredAndTwentySecondRisingUpdate)
{
    KestaPillarBullet* pillar = place({0, -7, 0, 0.05f, 3});
    int update = 0;
    while (pools.listed() != 0 && update < 1000) {
        ++update;
        pools.live.updateAll();
    }
    EXPECT_EQ(update, 43 + 422);
    EXPECT_EQ(pillar->frameCounter, 422u);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_PILLAR), 0u);
}

// A pillar from 7 below a fighter on the ground reaches it from the 130th
// to the 169th rising update.
TEST_F(KestaPillarBulletTest, HitsAFighterOnTheGroundOnlyWhileItPassesThroughHim)
{
    KestaPillarBullet* pillar = place({0.5f, -7, 0, 0.05f, 0});
    for (int update = 0; update < 40; ++update) pools.live.updateAll();
    std::vector<int> hits;
    for (int rising = 1; rising <= 300; ++rising) {
        pools.live.updateAll();
        if (pillar->hitTest(0, 0, 0, FIGHTER_HALF, FIGHTER_HEIGHT)) hits.push_back(rising);
    }
    ASSERT_EQ(hits.size(), 40u);
    EXPECT_EQ(hits.front(), 130);
    EXPECT_EQ(hits.back(), 169);
}

// On the ground it measures the true distance, up to and including the two
// half sizes, and a pillar held unhittable still hits.
TEST_F(KestaPillarBulletTest, ReachesAsFarAsTheTwoHalfSizesAroundItsCentre)
{
    struct Case {
        float dx, dz;
        bool hit;
    } cases[] = {
        {1.0f, 0, true}, {0, -1.0f, true}, {1.001f, 0, false}, {0.7f, 0.7f, true}, {0.75f, 0.75f, false},
    };
    KestaPillarBullet* pillar = place({0, 0, 0, 0.05f, 0});
    for (const Case& c : cases) {
        pillar->status.x = c.dx;
        pillar->status.z = c.dz;
        pillar->hittable = 0;
        EXPECT_EQ(pillar->hitTest(0, 0.2f, 0, FIGHTER_HALF, FIGHTER_HEIGHT), c.hit) << c.dx << "," << c.dz;
    }
}
