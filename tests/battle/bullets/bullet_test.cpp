// A bullet's life from its pool to its end: its plane, its flight, its draw
// and its hit test.
#include "battle/bullets/bullet.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/fake/fake_host.h"
#include "test_bullets.h"

namespace {

class BulletTest : public ::testing::Test {
protected:
    // Takes the next bullet and starts it at x along +x at `speed`.
    TestStraightBullet* fire(BulletPools& pools, float x, float speed)
    {
        // The pool must still have a free bullet, as the result is used unchecked. Its init takes
        // the plane before the bullet joins the live list, and the cast holds because the pools
        // stock TestStraightBullet.
        Bullet* bullet = pools.stock.getBullet(0);
        const StraightBulletParams start{x, 1.5f, 0, speed, 0};
        bullet->init(&start);
        pools.live.add(bullet);
        return static_cast<TestStraightBullet*>(bullet);
    }

    plat::fake::FakeHost host;
};

}  // namespace

TEST_F(BulletTest, TheBaseOperationsDoNothingButTheStandardDrawAndHitTest)
{
    // Never set up, so it has no plane and the calls must cope with that.
    Bullet bullet;
    EXPECT_EQ(bullet.init(nullptr), -2);
    EXPECT_EQ(bullet.update(), -2);
    EXPECT_EQ(bullet.release(), -2);
    EXPECT_EQ(bullet.draw(), -2);
    bullet.spawnHitEffect(nullptr);
    EXPECT_EQ(bullet.hittable, 1);
    EXPECT_EQ(bullet.flagOnHit.on, 0);
    EXPECT_EQ(bullet.plane(), nullptr);
}

TEST_F(BulletTest, SetupNeedsAllFourLinksAndStartsTheHitValuesOver)
{
    BulletPools pools(1, 1);
    Bullet bullet;
    // Values away from the defaults show whether setup wrote anything: with the owner null,
    // stagger stays 9 and the graphic stock stays unset.
    bullet.stagger = 9;
    bullet.hittable = 0;
    bullet.setup(&pools.drawList, &pools.graphicStock, &pools.target, nullptr);
    EXPECT_EQ(bullet.graphicStock, nullptr);
    EXPECT_EQ(bullet.stagger, 9);
    bullet.setup(&pools.drawList, &pools.graphicStock, &pools.target, &pools.owner);
    EXPECT_EQ(bullet.drawList, &pools.drawList);
    EXPECT_EQ(bullet.graphicStock, &pools.graphicStock);
    EXPECT_EQ(bullet.targetPose, &pools.target);
    EXPECT_EQ(bullet.ownerPose, &pools.owner);
    EXPECT_EQ(bullet.stagger, 0);
    EXPECT_EQ(bullet.hittable, 1);
}

TEST_F(BulletTest, TheSquaresMustOverlapStrictlyAndHeightsDoNotCount)
{
    // Two half sizes of 0.5 give a reach of 1 on each axis: 0.999 hits, exactly 1 misses. The pair
    // 0.9, 0.9 hits although it is about 1.27 away, so the shapes are squares, not circles, and
    // 0.999 with 1 misses because both axes must overlap.
    const struct {
        float dx, dz, fighterY;
        bool hits;
    } cases[] = {
        {1.0f, 0, 0, false},    {0.999f, 0, 0, true},  {-1.0f, 0, 0, false}, {-0.999f, 0, 0, true},
        {0, 1.0f, 0, false},    {0, -0.999f, 0, true}, {0.9f, 0.9f, 0, true}, {0.5f, 0, 100.0f, true},
        {0.999f, 1.0f, 0, false},
    };
    Bullet bullet;
    bullet.status.x = 10;
    bullet.status.z = -4;
    bullet.status.halfSize = 0.5f;
    for (const auto& c : cases) {
        bullet.hittable = 1;
        EXPECT_EQ(bullet.hitTest(10 + c.dx, c.fighterY, -4 + c.dz, 0.5f, 1.5f), c.hits) << c.dx << " " << c.dz;
        bullet.hittable = 0;
        EXPECT_FALSE(bullet.hitTest(10 + c.dx, c.fighterY, -4 + c.dz, 0.5f, 1.5f));
    }
}

TEST_F(BulletTest, AStraightBulletFlies302UpdatesAndGivesItsPlaneBackInTheLast)
{
    BulletPools pools(1, 1);
    TestStraightBullet* bullet = fire(pools, 0, 0.5f);
    BillboardQuad* plane = pools.planes[0].get();
    ASSERT_EQ(bullet->plane(), plane);
    int updates = 0;
    int drawn = 0;
    float lastDrawnAt = -1;
    // The cap of 1000 ends the test if the bullet never does.
    while (pools.listed() != 0 && updates < 1000) {
        EXPECT_EQ(plane->inUse, 1) << updates;
        pools.live.updateAll();
        ++updates;
        // Emptied each pass so that the count tells whether this pass drew the bullet.
        pools.drawList.clear();
        pools.live.drawAll();
        if (pools.drawList.count() == 1) {
            ++drawn;
            lastDrawnAt = plane->position.x;
        }
    }
    EXPECT_EQ(updates, 302);
    // The last update takes the bullet off the list before drawAll, so it is drawn once less than
    // it is updated, the last time at 301 * 0.5 = 150.5.
    EXPECT_EQ(drawn, 301);
    EXPECT_FLOAT_EQ(lastDrawnAt, 150.5f);
    // It still moved in its last update: 151 units in all.
    EXPECT_FLOAT_EQ(bullet->status.x, 151.0f);
    EXPECT_EQ(plane->inUse, 0);
    EXPECT_EQ(bullet->inUse, 0);
    EXPECT_EQ(bullet->releases, 1);
    EXPECT_EQ(bullet->plane(), nullptr);
}

TEST_F(BulletTest, TheStandardDrawPutsThePlaneAtTheBulletAndQueuesIt)
{
    BulletPools pools(1, 1);
    TestStraightBullet* bullet = fire(pools, 3, 0);
    // Set after init, with speed 0 and no update, so the draw itself must carry the status to the
    // plane.
    bullet->status.y = 2;
    bullet->status.z = -6;
    EXPECT_EQ(bullet->draw(), -2);
    ASSERT_EQ(pools.drawList.count(), 1);
    EXPECT_EQ(pools.drawList.at(0), pools.planes[0].get());
    const plat::gfx::Matrix world = pools.planes[0]->worldMatrix();
    // Row 3 of the matrix holds the translation.
    EXPECT_FLOAT_EQ(world.m[3][0], 3.0f);
    EXPECT_FLOAT_EQ(world.m[3][1], 2.0f);
    EXPECT_FLOAT_EQ(world.m[3][2], -6.0f);
}

// A bullet that finds no free plane flies and hits like the others but
// shows nothing, and never touches the plane it had in an earlier life.
TEST_F(BulletTest, ABulletWithoutAPlaneMovesAndHitsAndDrawsNothing)
{
    // Three bullets share one plane, so the second one fired finds none and a message box reports
    // it.
    BulletPools pools(3, 1);
    TestStraightBullet* first = fire(pools, 0, 1);
    TestStraightBullet* second = fire(pools, 10, 1);
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    EXPECT_EQ(host.win().messageBoxes()[0].text, "BulletGraphicStock mem over");
    EXPECT_EQ(first->plane(), pools.planes[0].get());
    EXPECT_EQ(second->plane(), nullptr);
    EXPECT_EQ(second->status.graphic, nullptr);

    pools.live.updateAll();
    pools.live.drawAll();
    EXPECT_FLOAT_EQ(second->status.x, 11.0f);
    // One update took it from 10 to 11, so the fighter at 11.5 is half a unit away.
    EXPECT_TRUE(second->hitTest(11.5f, 0, 0, 0.5f, 1.5f));
    ASSERT_EQ(pools.drawList.count(), 1);
    EXPECT_EQ(pools.drawList.at(0), pools.planes[0].get());

    // The first ends and its plane goes to a third bullet; the first,
    // started again, finds none and must not keep the third's.
    first->finish();
    TestStraightBullet* third = pools.bullets[2].get();
    // Taken directly, without init, which makes the third bullet the holder of the one plane.
    EXPECT_EQ(third->takePlane(0), pools.planes[0].get());
    const StraightBulletParams start{30, 0, 0, 1, 0};
    first->init(&start);
    EXPECT_EQ(first->plane(), nullptr);
    // Finishing again without a plane must not free the one it held before, which is now the
    // third's.
    first->finish();
    EXPECT_EQ(pools.planes[0]->inUse, 1);
    EXPECT_EQ(third->plane(), pools.planes[0].get());
}

TEST_F(BulletTest, CharacterBulletsAndBarragesAreFreedWholeThroughTheirBases)
{
    int gone = 0;
    struct Trail : Bullet {
        explicit Trail(int& gone) : gone_(gone) {}
        ~Trail() override { ++gone_; }
        int& gone_;
    };
    struct Pattern : Barrage {
        explicit Pattern(int& gone) : gone_(gone) {}
        ~Pattern() override { ++gone_; }
        int& gone_;
    };
    // Held by base pointers, so the count can be relied on to reach 2 because both base
    // destructors are virtual.
    std::unique_ptr<Bullet> bullet = std::make_unique<Trail>(gone);
    std::unique_ptr<Barrage> barrage = std::make_unique<Pattern>(gone);
    bullet.reset();
    barrage.reset();
    EXPECT_EQ(gone, 2);
}
