// The mines: their random spot, drift and delay, the fade-in that makes
// them dangerous, and their life.
#include "characters/fiuna/fiuna_mine_bullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "characters/common/barrage_level.h"
#include "fiuna_pools.h"
#include "platform/crt/rand.h"
#include "platform/fake/fake_host.h"

namespace {

// Seeds the shared generator and returns its next n numbers, so a test can work out what a mine
// drew. The generator is left n numbers further on, so a caller must seed it again before laying a
// mine that should draw the same run.
std::vector<int> randomRun(std::uint32_t seed, int n)
{
    plat::crt::srand(seed);
    std::vector<int> run;
    for (int i = 0; i < n; ++i) run.push_back(plat::crt::rand());
    return run;
}

class FiunaMineBulletTest : public ::testing::Test {
protected:
    FiunaMineBullet* lay(const MineBulletParams& centre)
    {
        return pools.fire<FiunaMineBullet>(FIUNA_BULLET_MINE, &centre);
    }

    // Declared before the pools, so it exists before they are built and outlives them.
    plat::fake::FakeHost host;
    FiunaPools pools;
};

// White with the given alpha, compared exactly: the fade must show in the alpha alone. A null
// plane ends only this helper, not the calling test.
void expectColour(const BillboardQuad* plane, float alpha)
{
    ASSERT_NE(plane, nullptr);
    const plat::gfx::ColorValue& colour = plane->material.diffuse;
    EXPECT_EQ(colour.r, 1.0f);
    EXPECT_EQ(colour.g, 1.0f);
    EXPECT_EQ(colour.b, 1.0f);
    EXPECT_EQ(colour.a, alpha);
}

}  // namespace

// The four numbers of the run, in order: distance (mod radius), direction,
// drift heading (mod 360) and delay (mod 20, + 20).
TEST_F(FiunaMineBulletTest, TakesDistanceDirectionDriftAndDelayFromTheRunInThatOrder)
{
    // For seed 1 and radius 5: 41 mod 5 = 1, 18467 mod 360 = 107, 6334 mod 360 = 214, and 26500
    // mod 20 = 0, plus 20, gives a delay of 20.
    const struct {
        std::uint32_t seed;
        int radius;
        int distance, direction, drift, delay;
    } cases[] = {
        {1, 5, 1, 107, 214, 20},      // the run 41, 18467, 6334, 26500
        {12345, 5, 4, 84, 235, 25},   // 7584, 19164, 25795, 22125
        {2024, 10, 8, 222, 289, 36},  // 6648, 4542, 2449, 13336
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        // One number more than a mine takes: after it is laid, the generator's next number must be
        // the fifth of the run.
        const std::vector<int> run = randomRun(c.seed, 5);
        plat::crt::srand(c.seed);
        FiunaMineBullet* mine = lay({3, 2, -4, c.radius});
        EXPECT_EQ(plat::crt::rand(), run[4]) << "exactly four numbers drawn";
        // Directions are degrees from +z towards +x, hence sine for x and cosine for z. The drift
        // is negated, so a drift heading of 0 moves towards -z.
        const double at = c.direction * RADIANS;
        const double along = c.drift * RADIANS;
        EXPECT_NEAR(mine->status.x, 3 + c.distance * std::sin(at), 1e-5);
        EXPECT_NEAR(mine->status.z, -4 + c.distance * std::cos(at), 1e-5);
        EXPECT_EQ(mine->status.y, 2);
        EXPECT_NEAR(mine->vx, -0.02 * std::sin(along), 1e-7);
        EXPECT_NEAR(mine->vz, -0.02 * std::cos(along), 1e-7);
        EXPECT_EQ(mine->delay, c.delay);
        EXPECT_EQ(mine->hittable, 0);
        EXPECT_EQ(mine->fade, 0);
        expectColour(mine->plane(), 0);
        EXPECT_EQ(mine->frameCounter, 0u);
        EXPECT_EQ(mine->damage(), 200);
        EXPECT_EQ(mine->stagger, 120);
        EXPECT_FLOAT_EQ(mine->knockback, 0.05f);
    }
    // No update has run, so the three mines are all still in flight and each holds a plane of its
    // own.
    EXPECT_EQ(pools.planesInUse(FIUNA_PLANE_MINE), 3u);
    EXPECT_EQ(pools.planesInUse(FIUNA_PLANE_SHOT), 0u);
    EXPECT_EQ(pools.bullet<Bullet>(FIUNA_BULLET_MINE, 0)->init(nullptr), -1);
}

// Whole distances 0 to radius - 1 and whole directions; distance 0 is the
// centre itself. A radius below 1 lays every mine on the centre and still
// takes its four numbers.
TEST_F(FiunaMineBulletTest, LandsAtWholeDistancesBelowTheRadiusInWholeDirections)
{
    plat::crt::srand(99);
    // Taken straight from the pool and never listed. Each init is paired with finish, so this one
    // bullet can be laid 2000 times; its place, drift and delay are still readable afterwards.
    FiunaMineBullet& mine = *pools.bullet<FiunaMineBullet>(FIUNA_BULLET_MINE, 0);
    std::set<int> distances, delays;
    for (int i = 0; i < 2000; ++i) {
        const MineBulletParams centre{10, 1.5f, -20, 7};
        ASSERT_EQ(mine.init(&centre), 0);
        mine.finish();
        const double dx = mine.status.x - 10;
        const double dz = mine.status.z + 20;
        const double distance = std::hypot(dx, dz);
        ASSERT_NEAR(distance, std::round(distance), 1e-4);
        distances.insert(static_cast<int>(std::round(distance)));
        if (distance == 0) {
            EXPECT_EQ(mine.status.x, 10);
            EXPECT_EQ(mine.status.z, -20);
        } else {
            // x goes first because the angle is measured from +z, the reverse of the usual
            // atan2(y, x).
            const double direction = std::atan2(dx, dz) / RADIANS;
            ASSERT_NEAR(direction, std::round(direction), 1e-2);
        }
        ASSERT_NEAR(std::hypot(mine.vx, mine.vz), 0.02, 1e-7);
        delays.insert(mine.delay);
    }
    EXPECT_EQ(distances, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(delays.size(), 20u);
    EXPECT_EQ(*delays.begin(), 20);
    EXPECT_EQ(*delays.rbegin(), 39);

    // Neither radius leaves a distance to pick, yet four numbers must still be drawn, so that
    // whatever draws next gets the same numbers for any radius.
    for (int radius : {0, -3}) {
        const std::vector<int> run = randomRun(5, 5);
        plat::crt::srand(5);
        const MineBulletParams centre{10, 1.5f, -20, radius};
        ASSERT_EQ(mine.init(&centre), 0);
        EXPECT_EQ(plat::crt::rand(), run[4]) << radius;
        EXPECT_EQ(mine.status.x, 10) << radius;
        EXPECT_EQ(mine.status.z, -20) << radius;
        mine.finish();
    }
}

// Still and uncounted while it waits: fully shown after 20 updates (the
// fade passes 1 just above it), dangerous from the update after; with a
// delay of exactly 20 it is dangerous from its first drift update. Then it
// drifts 900 + 2 updates.
TEST_F(FiunaMineBulletTest, FadesInStillThroughItsDelayThenDriftsNineHundredAndTwoUpdates)
{
    // 20 ends together with the fade, 21 leaves a single dangerous update of waiting, and 39 is
    // the longest delay a mine can draw.
    for (int delay : {20, 21, 30, 39}) {
        SCOPED_TRACE(testing::Message() << "delay " << delay);
        FiunaMineBullet* mine = lay({0, 1.5f, 0, 5});
        // Replaces the drawn delay before the first update, so the seed does not matter here.
        mine->delay = delay;
        const float x = mine->status.x;
        const float z = mine->status.z;
        BillboardQuad* plane = mine->plane();
        // Summed in the same float steps as the mine's own fade, because the alpha is compared
        // exactly. After 20 steps the sum is slightly over 1, and the plane shows that value for
        // one update before it is held at 1.
        float fade = 0;
        int hittableUpdates = 0;
        for (int update = 1; update <= delay; ++update) {
            pools.live.updateAll();
            if (update <= 20) {
                fade += 0.05f;
                expectColour(plane, fade);
            } else {
                expectColour(plane, 1.0f);
            }
            EXPECT_EQ(mine->status.x, x);
            EXPECT_EQ(mine->status.z, z);
            EXPECT_EQ(mine->frameCounter, 0u);
            const bool hits = mine->hitTest(x, 0, z, 0.5f, 1.5f);
            EXPECT_EQ(hits, update > 20) << update;
            hittableUpdates += hits ? 1 : 0;
        }
        EXPECT_GT(mine->fade, 1.0f);
        EXPECT_FLOAT_EQ(mine->fade, 1.0f);
        // Update 21 is the first that can hit, so a delay of 30 gives 10 dangerous updates and a
        // delay of 20 none.
        EXPECT_EQ(hittableUpdates, delay - 20);
        EXPECT_EQ(mine->delay, 0);

        // The first update after the delay is the first to move the mine and to count a frame.
        pools.live.updateAll();
        EXPECT_EQ(mine->frameCounter, 1u);
        EXPECT_FLOAT_EQ(mine->status.x, x + mine->vx);
        EXPECT_FLOAT_EQ(mine->status.z, z + mine->vz);
        EXPECT_TRUE(mine->hitTest(mine->status.x, 0, mine->status.z, 0.5f, 1.5f));

        const int rest = pools.updateUntilEmpty(2000);
        // The drift update above is the 1, so 901 remain: with a delay of 39 the whole life is 39
        // + 1 + 901 = 941 updates.
        EXPECT_EQ(delay + 1 + rest, delay + 902);
        EXPECT_EQ(mine->frameCounter, 902u);
        // The tolerance is wider than for a single step because 902 float additions gather
        // rounding error.
        EXPECT_NEAR(mine->status.x, x + 902 * mine->vx, 1e-3);
        EXPECT_EQ(mine->inUse, 0);
        EXPECT_EQ(plane->inUse, 0);
    }
}

// With no mine plane left: the one message, then the same life, danger and
// drift as any mine, and nothing drawn.
TEST_F(FiunaMineBulletTest, AMineWithoutItsPlaneLivesItsLifeDrawingNothing)
{
    // Planes first, then bullets, each as shot and mine: there are four mines to fire but no plane
    // for them.
    FiunaPools starved({4, 0}, {4, 4});
    plat::crt::srand(12345);  // a delay of 25
    const MineBulletParams centre{0, 1.5f, 0, 5};
    auto* mine = starved.fire<FiunaMineBullet>(FIUNA_BULLET_MINE, &centre);
    ASSERT_EQ(host.win().messageBoxes().size(), 1u);
    EXPECT_EQ(host.win().messageBoxes()[0].text, "BulletGraphicStock mem over");
    EXPECT_EQ(mine->plane(), nullptr);
    EXPECT_EQ(mine->status.graphicKind, GRAPHIC_NONE);
    ASSERT_EQ(mine->delay, 25);
    int updates = 0;
    bool hittableInTime = false;
    // The bound turns a mine that never ends into a failed count below instead of an endless loop.
    while (starved.listed() != 0 && updates < 2000) {
        ++updates;
        starved.live.updateAll();
        starved.live.drawAll();
        EXPECT_EQ(starved.drawList.count(), 0);
        // Update 22 is past the fade but within the delay of 25, so the mine must be dangerous
        // while still waiting, even with no plane to fade.
        if (updates == 22) hittableInTime = mine->hitTest(mine->status.x, 0, mine->status.z, 0.5f, 1.5f);
    }
    EXPECT_EQ(updates, 25 + 902);
    EXPECT_TRUE(hittableInTime);
    EXPECT_EQ(host.win().messageBoxes().size(), 1u);
}
