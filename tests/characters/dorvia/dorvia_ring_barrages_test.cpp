// The special barrages of the three power levels: the rings they open,
// the first step of the ring, the closing sound 21 updates after the
// firing, and a firing short of ring bullets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "characters/common/ring_barrage_fixture.h"
#include "characters/dorvia/dorvia_one_ring_barrage.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "characters/dorvia/dorvia_two_ring_barrage.h"
#include "dorvia_pools.h"

namespace {

const std::vector<RingLevel> LEVELS = {
    {"one ring", makeBarrage<DorviaOneRingBarrage>, 1},
    {"two rings", makeBarrage<DorviaTwoRingBarrage>, 2},
    {"three rings", makeBarrage<DorviaThreeRingBarrage>, 3},
};

DorviaRingBullet* ring(const Barrage& barrage, std::uint32_t i)
{
    return static_cast<DorviaRingBullet*>(barrage.bullets[i]);
}

class DorviaRingBarrageTest : public RingBarrageTest {};

}  // namespace

// Each bullet is already on its ring when it is listed; nothing sounds yet.
TEST_F(DorviaRingBarrageTest, EveryLevelOpensItsRingsOfTenAroundTheFighter)
{
    expectEveryLevelOpensItsRings<DorviaPools>(LEVELS, 4, 300);
}

// The first update comes in the frame of the firing.
TEST_F(DorviaRingBarrageTest, AfterTheFirstUpdateTheRingHasTurnedByItsFirstStep)
{
    DorviaPools pools;
    auto barrage = pools.barrage<DorviaOneRingBarrage>();
    barrage->fire(0);
    pools.live.updateAll();
    struct Expected {
        std::uint32_t bullet;
        float x, z, angle;
    } const cases[] = {{0, 0, 2, 4}, {1, 1.1756f, 1.6180f, 40}};
    for (const Expected& c : cases) {
        DorviaRingBullet* bullet = ring(*barrage, c.bullet);
        EXPECT_NEAR(bullet->status.x, c.x, 1e-4) << c.bullet;
        EXPECT_FLOAT_EQ(bullet->status.y, 1.5f);
        EXPECT_NEAR(bullet->status.z, c.z, 1e-4) << c.bullet;
        EXPECT_FLOAT_EQ(bullet->angle, c.angle);
        EXPECT_FLOAT_EQ(bullet->plane()->material.diffuse.a, 0.033f);
    }
}

// Fired in frame 0 and updated in that frame, the barrage closes with the
// special sound at its 21st update; the cooldown of 50 decides the next.
TEST_F(DorviaRingBarrageTest, TheSpecialSoundPlaysAtTheTwentyFirstUpdateAndTheCooldownDecidesTheNext)
{
    DorviaPools pools;
    auto barrage = pools.barrage<DorviaThreeRingBarrage>();
    expectSpecialSoundAtTheTwentyFirstUpdate(pools, *barrage, 50);
}

// Each bullet the pool lacks shows its message; the others are placed and
// listed, and the launcher counts the firing.
TEST_F(DorviaRingBarrageTest, AFiringShortOfRingBulletsSendsTheOnesItGot)
{
    DorviaPools pools({64, 96}, {64, 15});
    auto barrage = pools.barrage<DorviaTwoRingBarrage>();
    expectFiringShortOfBullets(pools, *barrage, 50, 15);
    EXPECT_FLOAT_EQ(ring(*barrage, 14)->angle, 4 * 36 + 18);  // the middle ring's fifth, in its own place
}
