// The special barrages of the three power levels: the rings they open,
// the first step of the ring, the closing sound 21 updates after the
// firing, and a firing short of ring bullets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/launcher_frames.h"
#include "characters/common/ring_starts.h"
#include "characters/common/stock_messages.h"
#include "characters/dorvia/dorvia_one_ring_barrage.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "characters/dorvia/dorvia_two_ring_barrage.h"
#include "dorvia_pools.h"

namespace {

struct Level {
    const char* name;
    std::unique_ptr<Barrage> (*make)(BulletPools&);
    std::uint32_t rings;
};

const Level LEVELS[] = {
    {"one ring", makeBarrage<DorviaOneRingBarrage>, 1},
    {"two rings", makeBarrage<DorviaTwoRingBarrage>, 2},
    {"three rings", makeBarrage<DorviaThreeRingBarrage>, 3},
};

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
        SCOPED_TRACE(level.name);
        DorviaPools pools;
        pools.owner = {3, 1, -2, 30};
        auto barrage = level.make(pools);
        played();
        ASSERT_EQ(barrage->count, 10 * level.rings);
        ASSERT_EQ(barrage->fire(0), 0);
        ASSERT_EQ(pools.listed(), 10 * level.rings);
        EXPECT_EQ(barrage->endDelay, 20u);
        EXPECT_TRUE(played().empty());
        expectRingsOpened(pools, *barrage, 4);
        EXPECT_EQ(barrage->bullets[0]->damage(), 300);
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
    std::vector<int> closed;
    played();
    const auto fired = runLauncher(pools, launcher, 60, 1, [&](int frame) {
        for (int effect : played()) {
            EXPECT_EQ(effect, SE_SPECIAL);
            closed.push_back(frame);
        }
        EXPECT_EQ(barrage->active != 0, frame < 20 || frame >= 50) << frame;
    });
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
