// The shot barrages of the three power levels: shots that start behind the
// fighter and fly forward past it, the nine-shot's extras, the one shot
// sound and the end at the first update.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/launcher_frames.h"
#include "characters/common/shot_lanes.h"
#include "characters/common/stock_messages.h"
#include "characters/wenyo/wenyo_nine_shot_barrage.h"
#include "characters/wenyo/wenyo_six_shot_barrage.h"
#include "characters/wenyo/wenyo_straight_bullet.h"
#include "characters/wenyo/wenyo_three_shot_barrage.h"
#include "wenyo_pools.h"

namespace {

constexpr float SPEED = 0.5f;

// Five behind is out = 5, eight ahead out = -8.
std::vector<ShotLevel> levels()
{
    return {
        {"three shot", makeBarrage<WenyoThreeShotBarrage>, {{15, 5, 0}, {0, 0.5, 0}, {-15, 5, 0}}},
        {"six shot",
         makeBarrage<WenyoSixShotBarrage>,
         {{15, 10, 0}, {15, 5, 0}, {0, 0.5, 0}, {0, 8, 0}, {-15, 5, 0}, {-15, 10, 0}}},
        {"nine shot",
         makeBarrage<WenyoNineShotBarrage>,
         {{15, 10, 0}, {15, 5, 0}, {0, 0.5, 0}, {0, 8, 0}, {0, -8, 0}, {0, 0, 15}, {0, 0, -15}, {-15, 5, 0},
          {-15, 10, 0}}},
    };
}

WenyoStraightBullet* shot(const Barrage& barrage, std::uint32_t i)
{
    return static_cast<WenyoStraightBullet*>(barrage.bullets[i]);
}

class WenyoShotBarrageTest : public BattleSoundsTest {};

}  // namespace

TEST_F(WenyoShotBarrageTest, EveryLevelPlacesItsShotsOnTheirLanesInTableOrder)
{
    expectEveryLevelOnItsLanes<WenyoPools>(levels(), SPEED);
}

// A fighter at (0, 0, -20) facing 180 shoots toward +z.
TEST_F(WenyoShotBarrageTest, TheThreeShotsOfAFighterFacingBackwardsStartBehindItAndFlyTowardPlusZ)
{
    WenyoPools pools;
    pools.owner = {0, 0, -20, 180};
    auto barrage = pools.barrage<WenyoThreeShotBarrage>();
    barrage->fire(0);
    const struct {
        float x, z;
    } expected[] = {{-1.29f, -24.83f}, {0, -20.5f}, {1.29f, -24.83f}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        WenyoStraightBullet* bullet = shot(*barrage, i);
        EXPECT_NEAR(bullet->status.x, expected[i].x, 5e-3) << i;
        EXPECT_FLOAT_EQ(bullet->status.y, 1.5f);
        EXPECT_NEAR(bullet->status.z, expected[i].z, 5e-3) << i;
        EXPECT_EQ(bullet->damage(), 100);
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
        auto barrage = fireOnce(pools, levels()[level]);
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
    expectOneShotSoundAFiring<WenyoPools>(levels(), host);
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
