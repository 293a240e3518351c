// The shot barrages of the three power levels: the fan from just behind
// the fighter, the wings that trail behind it, the one shot sound and the
// end at the first update.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/launcher_frames.h"
#include "characters/dorvia/dorvia_seven_shot_barrage.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "characters/dorvia/dorvia_ten_shot_barrage.h"
#include "characters/dorvia/dorvia_three_way_barrage.h"
#include "dorvia_pools.h"

namespace {

// Where a shot starts and how it flies, from a fighter at the origin facing 0.
struct Shot {
    float x, z, vx, vz;
};

constexpr float FAN_VX = 0.0436f;
constexpr float FAN_VZ = -0.4981f;
const Shot FAN[3] = {{0, 0.5f, -FAN_VX, FAN_VZ}, {0, 0.5f, 0, -0.5f}, {0, 0.5f, FAN_VX, FAN_VZ}};

struct Level {
    const char* name;
    std::unique_ptr<Barrage> (*make)(BulletPools&);
    std::vector<Shot> shots;
};

const std::vector<Level>& levels()
{
    static const std::vector<Level> all = {
        {"three way", makeBarrage<DorviaThreeWayBarrage>, {FAN[0], FAN[1], FAN[2]}},
        {"seven shot",
         makeBarrage<DorviaSevenShotBarrage>,
         {{2, 3.4641f, 0, -0.5f}, {1, 1.7321f, 0, -0.5f}, FAN[0], FAN[1], FAN[2], {-1, 1.7321f, 0, -0.5f},
          {-2, 3.4641f, 0, -0.5f}}},
        {"ten shot",
         makeBarrage<DorviaTenShotBarrage>,
         {{3, 5.1962f, 0, -0.5f}, {2, 3.4641f, 0, -0.5f}, {1, 1.7321f, 0, -0.5f}, FAN[0], FAN[1],
          {0, 2.5f, 0, -0.5f}, FAN[2], {-1, 1.7321f, 0, -0.5f}, {-2, 3.4641f, 0, -0.5f},
          {-3, 5.1962f, 0, -0.5f}}},
    };
    return all;
}

class DorviaShotBarrageTest : public BattleSoundsTest {};

}  // namespace

TEST_F(DorviaShotBarrageTest, EveryLevelPlacesItsFanAndWingsBehindTheFighterInTableOrder)
{
    for (const Level& level : levels()) {
        DorviaPools pools;
        auto barrage = level.make(pools);
        ASSERT_EQ(barrage->count, level.shots.size()) << level.name;
        ASSERT_EQ(barrage->fire(0), 0) << level.name;
        ASSERT_EQ(pools.listed(), level.shots.size()) << level.name;
        for (std::size_t i = 0; i < level.shots.size(); ++i) {
            SCOPED_TRACE(testing::Message() << level.name << " shot " << i);
            auto* shot = static_cast<DorviaStraightBullet*>(pools.live.slots[i]);
            ASSERT_EQ(shot, barrage->bullets[i]);
            EXPECT_NEAR(shot->status.x, level.shots[i].x, 1e-4);
            EXPECT_FLOAT_EQ(shot->status.y, 1.5f);
            EXPECT_NEAR(shot->status.z, level.shots[i].z, 1e-4);
            EXPECT_NEAR(shot->vx, level.shots[i].vx, 1e-4);
            EXPECT_NEAR(shot->vz, level.shots[i].vz, 1e-4);
            EXPECT_NE(shot->plane(), nullptr);
        }
    }
}

// Turned and moved with the fighter: the wing shot 4 behind at 30 degrees
// off a facing of 90 and the fan's left shot, from a fighter at (5, 2, -3).
TEST_F(DorviaShotBarrageTest, TheShapeTurnsAndMovesWithTheFighter)
{
    DorviaPools pools;
    pools.owner = {5, 2, -3, 90};
    auto barrage = pools.barrage<DorviaSevenShotBarrage>();
    barrage->fire(0);
    auto* wing = static_cast<DorviaStraightBullet*>(barrage->bullets[0]);
    EXPECT_NEAR(wing->status.x, 5 + 3.4641f, 1e-4);  // 4 sin 120
    EXPECT_NEAR(wing->status.z, -3 - 2, 1e-4);
    EXPECT_FLOAT_EQ(wing->status.y, 3.5f);
    EXPECT_NEAR(wing->vx, -0.5f, 1e-6);
    EXPECT_NEAR(wing->vz, 0, 1e-6);
    auto* fan = static_cast<DorviaStraightBullet*>(barrage->bullets[2]);
    EXPECT_NEAR(fan->status.x, 5.5f, 1e-5);
    EXPECT_NEAR(fan->status.z, -3, 1e-5);
    EXPECT_NEAR(fan->vx, FAN_VZ, 1e-4);  // 95 degrees
    EXPECT_NEAR(fan->vz, FAN_VX, 1e-4);
}

// One sound per firing, heard three times, whatever the number of shots.
TEST_F(DorviaShotBarrageTest, AFiringPlaysTheShotSoundOnceRepeatedThreeTimes)
{
    for (const Level& level : levels()) {
        DorviaPools pools;
        auto barrage = level.make(pools);
        played();
        barrage->fire(0);
        EXPECT_EQ(played(), std::vector<int>{SE_SHOT}) << level.name;
        EXPECT_EQ(host.dmusic().plays().back().repeats, 2u) << level.name;
    }
}

// The barrage leaves its list at its first update; the launcher then waits
// only for its cooldown of 10, while the shots fly on.
TEST_F(DorviaShotBarrageTest, ALaunchedShotEndsAtItsFirstUpdateAndFiresAgainAfterItsCooldown)
{
    DorviaPools pools;
    auto barrage = pools.barrage<DorviaTenShotBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 10, barrage.get());
    const auto fired = runLauncher(pools, launcher, 21, 1, [&](int) {
        EXPECT_EQ(pools.running.slots[0], nullptr);
        EXPECT_EQ(barrage->active, 0);
    });
    EXPECT_EQ(fired, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(pools.listed(), 30u);
    EXPECT_EQ(pools.planesInUse(DORVIA_PLANE_STRAIGHT), 30u);
}
