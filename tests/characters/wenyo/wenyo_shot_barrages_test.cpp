// The shot barrages of the three power levels: shots that start behind the
// fighter and fly forward past it, the nine-shot's extras, the one shot
// sound and the end at the first update.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/launcher_frames.h"
#include "characters/common/stock_messages.h"
#include "characters/wenyo/wenyo_nine_shot_barrage.h"
#include "characters/wenyo/wenyo_six_shot_barrage.h"
#include "characters/wenyo/wenyo_straight_bullet.h"
#include "characters/wenyo/wenyo_three_shot_barrage.h"
#include "wenyo_pools.h"

namespace {

constexpr double RADIANS = 3.14159265358979 / 180;

// Where a shot starts and how it flies, from a fighter at the origin facing 0.
struct Shot {
    float x, z, vx, vz;
};

// 5 and 10 behind, 15 degrees to the side; a shot leaving 15 degrees off.
constexpr float S5 = 1.2941f, C5 = 4.8296f, S10 = 2.5882f, C10 = 9.6593f;
constexpr float TURN_VX = 0.1294f, TURN_VZ = -0.4830f;

struct Level {
    const char* name;
    std::unique_ptr<Barrage> (*make)(BulletPools&);
    std::vector<Shot> shots;
};

const std::vector<Level>& levels()
{
    static const std::vector<Level> all = {
        {"three shot", makeBarrage<WenyoThreeShotBarrage>, {{S5, C5, 0, -0.5f}, {0, 0.5f, 0, -0.5f}, {-S5, C5, 0, -0.5f}}},
        {"six shot",
         makeBarrage<WenyoSixShotBarrage>,
         {{S10, C10, 0, -0.5f}, {S5, C5, 0, -0.5f}, {0, 0.5f, 0, -0.5f}, {0, 8, 0, -0.5f}, {-S5, C5, 0, -0.5f},
          {-S10, C10, 0, -0.5f}}},
        {"nine shot",
         makeBarrage<WenyoNineShotBarrage>,
         {{S10, C10, 0, -0.5f}, {S5, C5, 0, -0.5f}, {0, 0.5f, 0, -0.5f}, {0, 8, 0, -0.5f}, {0, -8, 0, -0.5f},
          {0, 0, -TURN_VX, TURN_VZ}, {0, 0, TURN_VX, TURN_VZ}, {-S5, C5, 0, -0.5f}, {-S10, C10, 0, -0.5f}}},
    };
    return all;
}

WenyoStraightBullet* shot(const Barrage& barrage, std::uint32_t i)
{
    return static_cast<WenyoStraightBullet*>(barrage.bullets[i]);
}

class WenyoShotBarrageTest : public BattleSoundsTest {};

}  // namespace

TEST_F(WenyoShotBarrageTest, EveryLevelPlacesItsShotsInTableOrder)
{
    for (const Level& level : levels()) {
        WenyoPools pools;
        auto barrage = level.make(pools);
        ASSERT_EQ(barrage->count, level.shots.size()) << level.name;
        ASSERT_EQ(barrage->fire(0), 0) << level.name;
        ASSERT_EQ(pools.listed(), level.shots.size()) << level.name;
        for (std::size_t i = 0; i < level.shots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << level.name << " shot " << i);
            WenyoStraightBullet* bullet = shot(*barrage, static_cast<std::uint32_t>(i));
            ASSERT_EQ(pools.live.slots[i], bullet);
            EXPECT_NEAR(bullet->status.x, level.shots[i].x, 1e-4);
            EXPECT_FLOAT_EQ(bullet->status.y, 1.5f);
            EXPECT_NEAR(bullet->status.z, level.shots[i].z, 1e-4);
            EXPECT_NEAR(bullet->vx, level.shots[i].vx, 1e-4);
            EXPECT_NEAR(bullet->vz, level.shots[i].vz, 1e-4);
            EXPECT_EQ(bullet->damage(), 100);
            EXPECT_NE(bullet->plane(), nullptr);
        }
    }
}

// A fighter at (0, 0, -20) facing 180 shoots toward +z.
TEST_F(WenyoShotBarrageTest, TheThreeShotsOfAFighterFacingBackwardsStartBehindItAndFlyTowardPlusZ)
{
    WenyoPools pools;
    pools.owner = {0, 0, -20, 180};
    auto barrage = pools.barrage<WenyoThreeShotBarrage>();
    barrage->fire(0);
    const Shot expected[] = {{-1.29f, -24.83f, 0, 0.5f}, {0, -20.5f, 0, 0.5f}, {1.29f, -24.83f, 0, 0.5f}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        WenyoStraightBullet* bullet = shot(*barrage, i);
        EXPECT_NEAR(bullet->status.x, expected[i].x, 5e-3) << i;
        EXPECT_FLOAT_EQ(bullet->status.y, 1.5f);
        EXPECT_NEAR(bullet->status.z, expected[i].z, 5e-3) << i;
        EXPECT_NEAR(bullet->vx, 0, 1e-6) << i;
        EXPECT_NEAR(bullet->vz, 0.5f, 1e-6) << i;
    }
}

// Measured along the facing of a fighter turned and moved off the origin:
// the three- and six-shot start 0.5 to 10 behind it and are all ahead of
// it 25 frames later; the nine-shot adds one 8 ahead and two from its own
// place, 15 degrees to either side.
TEST_F(WenyoShotBarrageTest, TheShotsStartBehindTheFighterAndFlyForwardPastIt)
{
    const struct {
        const char* name;
        std::vector<float> behind;  // at the start, per shot
        std::vector<float> turn;    // degrees off the facing they fly at
    } cases[] = {
        {"three shot", {4.8296f, 0.5f, 4.8296f}, {0, 0, 0}},
        {"six shot", {9.6593f, 4.8296f, 0.5f, 8, 4.8296f, 9.6593f}, {0, 0, 0, 0, 0, 0}},
        {"nine shot", {9.6593f, 4.8296f, 0.5f, 8, -8, 0, 0, 4.8296f, 9.6593f}, {0, 0, 0, 0, 0, 15, -15, 0, 0}},
    };
    const float facing = 60;
    const double backX = std::sin(facing * RADIANS);
    const double backZ = std::cos(facing * RADIANS);
    for (std::size_t level = 0; level < 3; ++level) {
        const auto& c = cases[level];
        WenyoPools pools;
        pools.owner = {3, 0, 4, facing};
        auto barrage = levels()[level].make(pools);
        barrage->fire(0);
        for (std::uint32_t i = 0; i < barrage->count; ++i) {
            SCOPED_TRACE(testing::Message() << c.name << " shot " << i);
            WenyoStraightBullet* bullet = shot(*barrage, i);
            const double dx = bullet->status.x - 3;
            const double dz = bullet->status.z - 4;
            EXPECT_NEAR(dx * backX + dz * backZ, c.behind[i], 1e-4);
            const double heading = std::atan2(-bullet->vx, -bullet->vz) / RADIANS;
            EXPECT_NEAR(heading, facing + c.turn[i], 1e-3);
            EXPECT_NEAR(std::hypot(bullet->vx, bullet->vz), 0.5, 1e-6);
        }
        for (int frame = 0; frame < 25; ++frame) pools.live.updateAll();
        for (std::uint32_t i = 0; i < barrage->count; ++i) {
            WenyoStraightBullet* bullet = shot(*barrage, i);
            const double behind = (bullet->status.x - 3) * backX + (bullet->status.z - 4) * backZ;
            EXPECT_LT(behind, -2) << c.name << " shot " << i << " is ahead of the fighter";
        }
    }
}

// One sound per firing, heard three times, whatever the number of shots.
TEST_F(WenyoShotBarrageTest, AFiringPlaysTheShotSoundOnceRepeatedThreeTimes)
{
    for (const Level& level : levels()) {
        WenyoPools pools;
        auto barrage = level.make(pools);
        played();
        barrage->fire(0);
        EXPECT_EQ(played(), std::vector<int>{SE_SHOT}) << level.name;
        EXPECT_EQ(host.dmusic().plays().back().repeats, 2u) << level.name;
    }
}

// The barrage leaves its list at its first update; the launcher then waits
// only for its cooldown of 15, while the shots fly on.
TEST_F(WenyoShotBarrageTest, ALaunchedShotEndsAtItsFirstUpdateAndFiresAgainAfterItsCooldown)
{
    WenyoPools pools;
    auto barrage = pools.barrage<WenyoNineShotBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 15, barrage.get());
    const auto fired = runLauncher(pools, launcher, 31, 1, [&](int) {
        EXPECT_EQ(pools.running.slots[0], nullptr);
        EXPECT_EQ(barrage->active, 0);
    });
    EXPECT_EQ(fired, (std::vector<int>{0, 15, 30}));
    EXPECT_EQ(pools.listed(), 27u);
}

// Each shot the pool lacks shows its message; the others keep their own
// lanes and fly.
TEST_F(WenyoShotBarrageTest, AFiringShortOfShotsSendsTheOnesItGot)
{
    WenyoPools pools({64, 96}, {4, 96});
    auto barrage = pools.barrage<WenyoSixShotBarrage>();
    EXPECT_EQ(barrage->fire(0), 0);
    expectMissingBullets(messageBoxes(), 2);
    EXPECT_EQ(pools.listed(), 4u);
    EXPECT_EQ(barrage->bullets[4], nullptr);
    EXPECT_EQ(barrage->bullets[5], nullptr);
    EXPECT_NEAR(shot(*barrage, 3)->status.z, 8, 1e-5);
    EXPECT_EQ(played(), std::vector<int>{SE_SHOT});
}
