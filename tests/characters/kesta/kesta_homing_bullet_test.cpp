// The specials: the fade on the spot, the one-degree turn toward the
// opponent, the trail of past positions, the spin of the images and the
// end of their life.
#include "characters/kesta/kesta_homing_bullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kesta_pools.h"
#include "platform/fake/fake_host.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

class KestaHomingBulletTest : public ::testing::Test {
protected:
    KestaHomingBullet* fire(float x, float z, float heading, std::uint8_t spinLeft = 1)
    {
        Bullet* bullet = pools.stock.getBullet(KESTA_BULLET_HOMING);
        HomingBulletParams start;
        start.x = x;
        start.y = 1.5f;
        start.z = z;
        start.spinLeft = spinLeft;
        start.heading = heading;
        EXPECT_EQ(bullet->init(&start), 0);
        pools.live.add(bullet);
        return static_cast<KestaHomingBullet*>(bullet);
    }
    void updates(int n)
    {
        for (int i = 0; i < n; ++i) pools.live.updateAll();
    }
    // The opacities of the head and the three trails.
    static std::vector<float> alphas(const KestaHomingBullet& bullet)
    {
        std::vector<float> out{bullet.plane()->material.diffuse.a};
        for (const BillboardQuad* trail : bullet.trailPlanes) out.push_back(trail->material.diffuse.a);
        return out;
    }

    plat::fake::FakeHost host;
    KestaPools pools;
};

}  // namespace

TEST_F(KestaHomingBulletTest, InitTakesAHeadAndThreeTrailPlanesAllAtTheStart)
{
    KestaHomingBullet* bullet = fire(2, -3, 30);
    EXPECT_EQ(bullet->plane(), pools.planes[KESTA_PLANE_HOMING_HEAD][0].get());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(bullet->trailPlanes[k], pools.planes[KESTA_PLANE_HOMING_TRAIL][k].get());
        EXPECT_EQ(bullet->trailX[k], 2);
        EXPECT_EQ(bullet->trailZ[k], -3);
    }
    EXPECT_EQ(bullet->historyX[14], 2);
    EXPECT_EQ(bullet->historyZ[14], -3);
    EXPECT_FLOAT_EQ(bullet->speed, 0.3f);
    EXPECT_EQ(bullet->damage(), 120);
    EXPECT_EQ(bullet->stagger, 200);
    EXPECT_FLOAT_EQ(bullet->knockback, 0.5f);
}

// Thirty updates fade it in without moving; the trails stay fainter by
// age. Fully visible only from the 31st, its first flight update.
TEST_F(KestaHomingBulletTest, FadesInOnTheSpotForThirtyUpdatesThenFlies)
{
    pools.target = {-10, 0, -10, 0};
    KestaHomingBullet* bullet = fire(0, 0, 0);
    struct Step {
        int after;
        float head;
    };
    for (const Step& step : {Step{1, 0.033f}, Step{2, 0.066f}, Step{30, 30 * 0.033f}}) {
        while (static_cast<int>(bullet->frameCounter) < step.after) updates(1);
        const float a = step.head;
        EXPECT_EQ(alphas(*bullet), (std::vector<float>{a, a, a * 0.7f, a * 0.3f})) << step.after;
        EXPECT_EQ(bullet->status.x, 0);
        EXPECT_EQ(bullet->status.z, 0);
        EXPECT_EQ(bullet->heading, 0);
    }
    updates(1);
    EXPECT_EQ(alphas(*bullet), (std::vector<float>{1, 1, 0.7f, 0.3f}));
    EXPECT_EQ(bullet->heading, 1);
    EXPECT_NEAR(bullet->status.x, -0.3 * std::sin(1 * RADIANS), 1e-5);
    EXPECT_NEAR(bullet->status.z, -0.3 * std::cos(1 * RADIANS), 1e-5);
    EXPECT_FLOAT_EQ(bullet->status.y, 1.5f);
}

// The wanted heading is the one whose travel points at the opponent; it is
// compared with the heading as a plain number, one degree a frame.
TEST_F(KestaHomingBulletTest, TurnsOneDegreeAFrameTowardTheOpponentComparedWithoutWrapping)
{
    auto toward = [](double degrees) {
        return PoseRecord{static_cast<float>(10 * std::sin(degrees * RADIANS)), 0,
                          static_cast<float>(10 * std::cos(degrees * RADIANS)), 0};
    };
    struct Case {
        float heading;
        double opponentAt;  // direction of the opponent from the bullet
        float turned;
    } cases[] = {
        {0, -135, 1},      // travel toward (0, -1); the opponent ahead and to -x: wanted 45
        {0, 135, -1},      // wanted -45
        {-180, 0, -180},   // the opponent straight behind: wanted exactly -180
        {170, 10, 169},    // wanted -170: the long way round
        {220, 40, 219},    // wanted -140, the same direction as 220
        {-100, -170, -99}, // wanted 10
    };
    for (const Case& c : cases) {
        KestaPools own;
        own.target = toward(c.opponentAt);
        Bullet* bullet = own.stock.getBullet(KESTA_BULLET_HOMING);
        HomingBulletParams start;
        start.heading = c.heading;
        bullet->init(&start);
        auto* homing = static_cast<KestaHomingBullet*>(bullet);
        homing->frameCounter = KestaHomingBullet::FADE_FRAMES;
        homing->update();
        EXPECT_EQ(homing->heading, c.turned) << c.heading << " toward " << c.opponentAt;
        EXPECT_NEAR(homing->status.x, -0.3 * std::sin(c.turned * RADIANS), 1e-5);
        EXPECT_NEAR(homing->status.z, -0.3 * std::cos(c.turned * RADIANS), 1e-5);
    }
}

// Over its whole flight the heading moves a degree a frame at most, and a
// bullet sent off to the side comes round to fly at a standing opponent.
TEST_F(KestaHomingBulletTest, ComesRoundToTheOpponentNeverTurningFasterThanADegree)
{
    pools.target = {0, 0, -40, 0};
    KestaHomingBullet* bullet = fire(1, 0, -45);
    updates(30);
    float closest = 1e9f;
    float previous = bullet->heading;
    while (bullet->inUse != 0) {
        updates(1);
        EXPECT_LE(std::fabs(bullet->heading - previous), 1.0f);
        previous = bullet->heading;
        closest = std::fmin(closest, std::hypot(bullet->status.x, bullet->status.z + 40));
    }
    EXPECT_LT(closest, 0.5f);
}

TEST_F(KestaHomingBulletTest, TrailsFollowFourNineAndFourteenUpdatesBehind)
{
    pools.target = {-30, 0, -30, 0};
    KestaHomingBullet* bullet = fire(0, 0, 0);
    updates(30);
    std::vector<float> xs{0};
    std::vector<float> zs{0};
    for (int flight = 1; flight <= 20; ++flight) {
        updates(1);
        xs.push_back(bullet->status.x);
        zs.push_back(bullet->status.z);
        const int ages[3] = {4, 9, 14};
        for (int k = 0; k < 3; ++k) {
            const int at = flight - ages[k] > 0 ? flight - ages[k] : 0;
            EXPECT_EQ(bullet->trailX[k], xs[at]) << flight << " trail " << k;
            EXPECT_EQ(bullet->trailZ[k], zs[at]) << flight << " trail " << k;
        }
        // Each trail leaves the start point after 5, 10 and 15 flight updates.
        EXPECT_EQ(bullet->trailX[0] != 0, flight >= 5);
        EXPECT_EQ(bullet->trailX[1] != 0, flight >= 10);
        EXPECT_EQ(bullet->trailX[2] != 0, flight >= 15);
    }
}

// The head, then trails 0, 1 and 2, each turned by the roll before the
// bullet's spin; the roll turns 10 degrees each time it is queued.
TEST_F(KestaHomingBulletTest, QueuesHeadAndTrailsAtTheBulletsHeightSpinningTenDegreesAFrame)
{
    KestaHomingBullet* left = fire(0, 0, 0, 1);
    KestaHomingBullet* right = fire(4, 0, 0, 0);
    left->trailX[1] = 7;
    left->trailZ[1] = 8;
    EXPECT_EQ(left->draw(), -2);
    ASSERT_EQ(pools.drawList.count(), 4);
    EXPECT_EQ(pools.drawList.at(0), left->plane());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(pools.drawList.at(1 + k), left->trailPlanes[k]);
    const plat::gfx::Matrix& moved = left->trailPlanes[1]->getTranslationMatrix();
    EXPECT_EQ(moved.m[3][0], 7);
    EXPECT_EQ(moved.m[3][1], 1.5f);
    EXPECT_EQ(moved.m[3][2], 8);

    Object3D expected;
    expected.rotateZ(0, 1);
    expected.rotateX(90, 1);
    expected.rotateZ(45, 1);
    expected.rotateY(45, 1);
    for (const BillboardQuad* quad : {left->plane(), left->trailPlanes[0], left->trailPlanes[2]}) {
        EXPECT_NEAR(quad->rotation.x, expected.rotation.x, 1e-6);
        EXPECT_NEAR(quad->rotation.w, expected.rotation.w, 1e-6);
    }
    left->draw();
    right->draw();
    right->draw();
    EXPECT_EQ(left->roll, 20);
    EXPECT_EQ(right->roll, -20);
    expected.resetRotation();
    expected.rotateZ(-10, 1);
    expected.rotateX(90, 1);
    expected.rotateZ(135, 1);
    expected.rotateY(45, 1);
    EXPECT_NEAR(right->plane()->rotation.y, expected.rotation.y, 1e-6);
    EXPECT_NEAR(right->plane()->rotation.z, expected.rotation.z, 1e-6);
}

// The 602nd update ends it and gives the head back; the list then releases
// it, which gives back the trails.
TEST_F(KestaHomingBulletTest, EndsOnItsSixHundredAndSecondUpdateGivingEveryPlaneBack)
{
    KestaHomingBullet* bullet = fire(0, 0, 0);
    int update = 0;
    while (pools.listed() != 0 && update < 1000) {
        ++update;
        pools.live.updateAll();
    }
    EXPECT_EQ(update, 602);
    EXPECT_EQ(bullet->inUse, 0);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_HOMING_HEAD), 0u);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_HOMING_TRAIL), 0u);
    for (const BillboardQuad* trail : bullet->trailPlanes) EXPECT_EQ(trail, nullptr);
}
