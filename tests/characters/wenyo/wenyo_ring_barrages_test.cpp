// The special barrages of the three power levels: the rings they open,
// their first positions, the closing sound 21 updates after the firing, a
// firing short of orbit bullets and a ring that loses a bullet to a hit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/effects/effect_list.h"
#include "battle/fighter/player_actor.h"
#include "characters/common/ring_barrage_fixture.h"
#include "characters/wenyo/wenyo_one_ring_barrage.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"
#include "characters/wenyo/wenyo_three_ring_barrage.h"
#include "characters/wenyo/wenyo_two_ring_barrage.h"
#include "wenyo_pools.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

const std::vector<RingLevel> LEVELS = {
    {"one ring", makeBarrage<WenyoOneRingBarrage>, 1},
    {"two rings", makeBarrage<WenyoTwoRingBarrage>, 2},
    {"three rings", makeBarrage<WenyoThreeRingBarrage>, 3},
};

WenyoOrbitBullet* orbit(const Barrage& barrage, std::uint32_t i)
{
    return static_cast<WenyoOrbitBullet*>(barrage.bullets[i]);
}

class WenyoRingBarrageTest : public RingBarrageTest {};

}  // namespace

// Each bullet is on its ring at its start angle when it is listed, turning
// 2 degrees a frame; nothing sounds yet.
TEST_F(WenyoRingBarrageTest, EveryLevelOpensItsRingsOfTenAroundTheFighter)
{
    expectEveryLevelOpensItsRings<WenyoPools>(LEVELS, 2, 40);
}

// A fighter at (0, 0, -20) facing 180: bullet 0 right behind it at 2, the
// middle ring's first 18 degrees on at 3.
TEST_F(WenyoRingBarrageTest, TheTwoRingsOfAFighterFacingBackwardsStartBehindIt)
{
    WenyoPools pools;
    pools.owner = {0, 0, -20, 180};
    auto barrage = pools.barrage<WenyoTwoRingBarrage>();
    barrage->fire(0);
    pools.live.updateAll();
    const struct {
        std::uint32_t bullet;
        float x, z;
    } cases[] = {{0, 0, -22}, {10, -0.93f, -22.85f}};
    for (const auto& c : cases) {
        const WenyoOrbitBullet* bullet = orbit(*barrage, c.bullet);
        EXPECT_NEAR(bullet->status.x, c.x, 5e-3) << c.bullet;
        EXPECT_FLOAT_EQ(bullet->status.y, 1.5f);
        EXPECT_NEAR(bullet->status.z, c.z, 5e-3) << c.bullet;
    }
}

// Fired in frame 0 and updated in that frame, the barrage closes with the
// special sound at its 21st update; the cooldown of 60 decides the next,
// while the rings of the first keep turning until frame 301.
TEST_F(WenyoRingBarrageTest, TheSpecialSoundPlaysAtTheTwentyFirstUpdateAndTheCooldownDecidesTheNext)
{
    WenyoPools pools;
    auto barrage = pools.barrage<WenyoOneRingBarrage>();
    expectSpecialSoundAtTheTwentyFirstUpdate(pools, *barrage, 60);
    EXPECT_EQ(pools.listed(), 20u);
}

// Each bullet the pool lacks shows its message; the others are placed and
// listed, and the launcher counts the firing.
TEST_F(WenyoRingBarrageTest, AFiringShortOfOrbitBulletsSendsTheOnesItGot)
{
    WenyoPools pools({64, 96}, {64, 25});
    auto barrage = pools.barrage<WenyoThreeRingBarrage>();
    expectFiringShortOfBullets(pools, *barrage, 60, 25);
    EXPECT_FLOAT_EQ(orbit(*barrage, 24)->angle, 4 * 36);  // the outer ring's fifth, in its own place
    EXPECT_FLOAT_EQ(orbit(*barrage, 24)->radius, 4);
}

// The opponent stands on the first bullet of the ring: that one hits with
// the orbit's values and is gone, the other nine go on round.
TEST_F(WenyoRingBarrageTest, ARingBulletThatHitsIsRemovedAndTheRestKeepTurning)
{
    WenyoPools pools;
    auto barrage = pools.barrage<WenyoOneRingBarrage>();
    barrage->fire(0);
    pools.live.updateAll();
    PlayerActor target;
    target.status.x = 0;
    target.status.z = 2;
    target.status.halfSize = 0.5f;
    target.status.height = 1.5f;
    target.status.life = 10000;
    EffectList effects;
    pools.live.resolveHits(&target, &effects);
    EXPECT_EQ(target.status.life, 10000 - 40);
    EXPECT_FLOAT_EQ(target.status.knockbackSpeed, 2.0f);
    EXPECT_EQ(target.status.stagger, 80u);
    EXPECT_EQ(pools.listed(), 9u);
    EXPECT_EQ(pools.live.slots[0], nullptr);
    EXPECT_EQ(barrage->bullets[0]->inUse, 0);
    EXPECT_EQ(pools.planesInUse(WENYO_PLANE_ORBIT), 9u);
    for (int update = 2; update <= 40; ++update) pools.live.updateAll();
    for (std::uint32_t i = 1; i < 10; ++i) {
        const WenyoOrbitBullet* bullet = orbit(*barrage, i);
        ASSERT_EQ(pools.live.slots[i], bullet);
        const float placedAt = static_cast<float>(i) * 36 + 39 * 2;
        EXPECT_NEAR(bullet->status.x, 2 * std::sin(placedAt * RADIANS), 1e-4) << i;
        EXPECT_NEAR(bullet->status.z, 2 * std::cos(placedAt * RADIANS), 1e-4) << i;
    }
}
