// The special barrages of the three power levels: the rings they open,
// the first step of the ring, the closing sound 21 updates after the
// firing, and a firing short of ring bullets.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/stock_messages.h"
#include "characters/dorvia/dorvia_one_ring_barrage.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "characters/dorvia/dorvia_two_ring_barrage.h"
#include "dorvia_pools.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

struct Level {
    const char* name;
    std::unique_ptr<Barrage> (*make)(DorviaPools&);
    std::uint32_t rings;
};

template <class B>
std::unique_ptr<Barrage> make(DorviaPools& pools)
{
    return pools.barrage<B>();
}

const Level LEVELS[] = {
    {"one ring", make<DorviaOneRingBarrage>, 1},
    {"two rings", make<DorviaTwoRingBarrage>, 2},
    {"three rings", make<DorviaThreeRingBarrage>, 3},
};

// Per ring: the start off i x 36 + facing, the step and the radius.
struct Ring {
    float offset, step, radius;
};
const Ring RINGS[3] = {{0, 4, 2.0f}, {18, -4, 3.0f}, {0, 4, 4.0f}};

DorviaRingBullet* ring(const Barrage& barrage, std::uint32_t i)
{
    return static_cast<DorviaRingBullet*>(barrage.bullets[i]);
}

class DorviaRingBarrageTest : public BattleSoundsTest {};

}  // namespace

// Each bullet is already on its ring when it is listed; nothing sounds yet.
TEST_F(DorviaRingBarrageTest, EveryLevelOpensItsRingsOfTenAroundTheFighter)
{
    for (const Level& level : LEVELS) {
        DorviaPools pools;
        pools.owner = {3, 1, -2, 30};
        auto barrage = level.make(pools);
        played();
        ASSERT_EQ(barrage->count, 10 * level.rings) << level.name;
        ASSERT_EQ(barrage->fire(0), 0) << level.name;
        ASSERT_EQ(pools.listed(), 10 * level.rings) << level.name;
        EXPECT_EQ(barrage->endDelay, 20u);
        EXPECT_TRUE(played().empty()) << level.name;
        for (std::uint32_t i = 0; i < barrage->count; ++i) {
            SCOPED_TRACE(testing::Message() << level.name << " bullet " << i);
            const Ring& r = RINGS[i / 10];
            DorviaRingBullet* bullet = ring(*barrage, i);
            ASSERT_EQ(pools.live.slots[i], bullet);
            const float angle = static_cast<float>(i % 10) * 36 + 30 + r.offset;
            EXPECT_FLOAT_EQ(bullet->angle, angle);
            EXPECT_FLOAT_EQ(bullet->angleStep, r.step);
            EXPECT_FLOAT_EQ(bullet->radius, r.radius);
            EXPECT_FLOAT_EQ(bullet->status.y, 2.5f);
            EXPECT_NEAR(bullet->status.x, 3 + r.radius * std::sin(angle * RADIANS), 1e-4);
            EXPECT_NEAR(bullet->status.z, -2 + r.radius * std::cos(angle * RADIANS), 1e-4);
            EXPECT_EQ(bullet->frameCounter, 0u);
            EXPECT_EQ(bullet->damage(), 300);
            EXPECT_NE(bullet->plane(), nullptr);
        }
    }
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
    Launcher launcher;
    launcher.setup(&pools.running, 50, barrage.get());
    std::vector<int> fired;
    std::vector<int> closed;
    played();
    for (int frame = 0; frame < 60; ++frame) {
        launcher.countDown();
        if (launcher.launch() == 0) fired.push_back(frame);
        pools.running.updateAll();
        pools.live.updateAll();
        for (int effect : played()) {
            EXPECT_EQ(effect, SE_SPECIAL);
            closed.push_back(frame);
        }
        EXPECT_EQ(barrage->active != 0, frame < 20 || frame >= 50) << frame;
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 50}));
    EXPECT_EQ(closed, std::vector<int>{20});
}

// Each bullet the pool lacks shows its message; the others are placed and
// listed, and the launcher counts the firing.
TEST_F(DorviaRingBarrageTest, AFiringShortOfRingBulletsSendsTheOnesItGot)
{
    DorviaPools pools({64, 96}, {64, 15});
    auto barrage = pools.barrage<DorviaTwoRingBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 50, barrage.get());
    EXPECT_EQ(launcher.launch(), 0);
    expectMissingBullets(messageBoxes(), 5);
    EXPECT_EQ(pools.listed(), 15u);
    for (std::uint32_t i = 15; i < 20; ++i) EXPECT_EQ(barrage->bullets[i], nullptr);
    EXPECT_FLOAT_EQ(ring(*barrage, 14)->angle, 4 * 36 + 18);  // the middle ring's fifth, in its own place
    EXPECT_EQ(launcher.cooldown, 50u);
    EXPECT_EQ(pools.running.slots[0], barrage.get());
}
