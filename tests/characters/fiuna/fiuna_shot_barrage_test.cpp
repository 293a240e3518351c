// The shot barrages of the three power levels: where each shot starts, that
// all fly along the facing, the one shot sound and the end at the first
// update.
#include "characters/fiuna/fiuna_shot_barrage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/fighter/battle_sounds.h"
#include "characters/common/shot_lanes.h"
#include "characters/common/stock_messages.h"
#include "characters/fiuna/fiuna_arrowhead_barrage.h"
#include "characters/fiuna/fiuna_five_shot_barrage.h"
#include "characters/fiuna/fiuna_seven_shot_barrage.h"
#include "characters/fiuna/fiuna_straight_bullet.h"
#include "fiuna_pools.h"

namespace {

// Two units ahead is out = -2.
using Level = ShotLevel;

std::vector<Level> levels()
{
    return {
        {"arrowhead", [](BulletPools& p) { return p.barrage<FiunaArrowheadBarrage>(); },
         {{13, -2, 0}, {0, -4, 0}, {-13, -2, 0}}},
        {"five", [](BulletPools& p) { return p.barrage<FiunaFiveShotBarrage>(); },
         {{13, -2, 0}, {0, -4, 0}, {0, 0, 0}, {180, -4, 0}, {-13, -2, 0}}},
        {"seven", [](BulletPools& p) { return p.barrage<FiunaSevenShotBarrage>(); },
         {{30, -2, 0}, {13, -2, 0}, {0, -4, 0}, {0, 0, 0}, {180, -4, 0}, {-13, -2, 0}, {-30, -2, 0}}},
    };
}

class FiunaShotBarrageTest : public BattleSoundsTest {};

}  // namespace

// Every shot flies along the facing, whichever side it starts on.
TEST_F(FiunaShotBarrageTest, EveryLevelPlacesItsArrowheadAroundTheFighterFlyingAlongItsFacing)
{
    expectEveryLevelOnItsLanes<FiunaPools>(levels(), 0.8);
}

TEST_F(FiunaShotBarrageTest, TheArrowheadFromTwentyOnTheAxis)
{
    FiunaPools pools;
    pools.owner = {0, 0, 20, 0};
    auto barrage = pools.barrage<FiunaArrowheadBarrage>();
    ASSERT_EQ(barrage->fire(0), 0);
    const struct {
        float x, z;
    } expected[] = {{-0.45f, 18.05f}, {0, 16}, {0.45f, 18.05f}};
    for (int i = 0; i < 3; ++i) {
        const auto* shot = static_cast<const FiunaStraightBullet*>(barrage->bullets[i]);
        EXPECT_NEAR(shot->status.x, expected[i].x, 0.005f) << i;
        EXPECT_FLOAT_EQ(shot->status.y, 1.5f);
        EXPECT_NEAR(shot->status.z, expected[i].z, 0.005f) << i;
        EXPECT_NEAR(shot->vx, 0, 1e-6);
        EXPECT_FLOAT_EQ(shot->vz, -0.8f);
    }
}

// The shot from behind crosses the fighter's own spot after five frames and
// flies on ahead of it.
TEST_F(FiunaShotBarrageTest, TheShotFromBehindFliesForwardThroughTheFighter)
{
    for (const Level& level : levels()) {
        if (level.entries.size() < 5) continue;
        FiunaPools pools;
        pools.owner = {3, 0, -2, 90};
        auto barrage = fireOnce(pools, level);
        const std::size_t behind = level.entries.size() == 5 ? 3 : 4;
        ASSERT_EQ(level.entries[behind].side, 180);
        const Bullet* shot = barrage->bullets[behind];
        EXPECT_NEAR(shot->status.x, 7, 1e-5) << level.name;
        for (int update = 0; update < 5; ++update) pools.live.updateAll();
        EXPECT_NEAR(shot->status.x, 3, 1e-4) << level.name;
        EXPECT_NEAR(shot->status.z, -2, 1e-4) << level.name;
        pools.live.updateAll();
        EXPECT_LT(shot->status.x, 3) << level.name;
    }
}

// One sound per firing, heard three times, whatever the number of shots;
// the barrage ends at its first update.
TEST_F(FiunaShotBarrageTest, AFiringPlaysTheShotSoundOnceRepeatedThreeTimesAndEndsAtTheFirstUpdate)
{
    expectOneShotSoundAFiring<FiunaPools>(levels(), host);
    FiunaPools pools;
    auto barrage = pools.barrage<FiunaArrowheadBarrage>();
    barrage->active = 1;
    EXPECT_EQ(barrage->update(), 0);
    EXPECT_EQ(barrage->active, 0);
}

// Every shot that the pool lacks is reported and skipped; the others fly
// from their own places.
TEST_F(FiunaShotBarrageTest, AFiringShortOfShotsSendsTheOnesItGot)
{
    FiunaPools pools({64, 64}, {4, 64});
    auto barrage = pools.barrage<FiunaSevenShotBarrage>();
    EXPECT_EQ(barrage->fire(0), 0);
    expectMissingBullets(messageBoxes(), 3);
    EXPECT_EQ(pools.listed(), 4u);
    EXPECT_EQ(barrage->bullets[4], nullptr);
    EXPECT_NEAR(barrage->bullets[3]->status.z, 0, 1e-6);  // the one at the fighter, in its own place
}
