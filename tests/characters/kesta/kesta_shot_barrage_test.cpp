// The shot barrages of the three power levels: where each shot starts and
// where it flies, the one shot sound, and the end at the first update.
#include "characters/common/straight_shot_barrage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/shot_lanes.h"
#include "characters/common/stock_messages.h"
#include "characters/kesta/kesta_nine_way_barrage.h"
#include "characters/kesta/kesta_parallel_shot_barrage.h"
#include "characters/kesta/kesta_seven_way_barrage.h"
#include "kesta_pools.h"

namespace {

using Level = ShotLevel;

std::vector<Level> levels()
{
    return {
        {"parallel", [](BulletPools& p) { return p.barrage<KestaParallelShotBarrage>(); },
         {{90, 1, 0}, {0, 0, 0}, {-90, 1, 0}}},
        {"seven way", [](BulletPools& p) { return p.barrage<KestaSevenWayBarrage>(); },
         {{89, 1, -8}, {90, 1, 0}, {89, 1, -16}, {0, 0, 0}, {-89, 1, 16}, {-90, 1, 0}, {-89, 1, 8}}},
        {"nine way", [](BulletPools& p) { return p.barrage<KestaNineWayBarrage>(); },
         {{89, 1, -8}, {90, 1, 0}, {89, 1, -16}, {89, 1, -24}, {0, 0, 0}, {-89, 1, 24}, {-89, 1, 16},
          {-90, 1, 0}, {-89, 1, 8}}},
    };
}

class KestaShotBarrageTest : public BattleSoundsTest {};

}  // namespace

TEST_F(KestaShotBarrageTest, EveryLevelPlacesItsShotsBesideTheFighterFlyingOutAlongTheirLanes)
{
    expectEveryLevelOnItsLanes<KestaPools>(levels(), 0.5);
}

// At facing 0 the angled shots start at 89 degrees, a hair behind the
// parallel shot of their side.
TEST_F(KestaShotBarrageTest, TheAngledShotsStartJustBehindTheParallelOnes)
{
    KestaPools pools;
    auto barrage = pools.barrage<KestaSevenWayBarrage>();
    barrage->fire(0);
    const Bullet* angled = barrage->bullets[0];
    const Bullet* parallel = barrage->bullets[1];
    EXPECT_NEAR(parallel->status.x, 1, 1e-6);
    EXPECT_NEAR(parallel->status.z, 0, 1e-6);
    EXPECT_NEAR(angled->status.x, 0.99985, 1e-5);
    EXPECT_NEAR(angled->status.z, 0.01745, 1e-5);
}

// One sound per firing, heard three times, whatever the number of shots.
TEST_F(KestaShotBarrageTest, AFiringPlaysTheShotSoundOnceRepeatedThreeTimes)
{
    expectOneShotSoundAFiring<KestaPools>(levels(), host);
}

// The barrage leaves its list at its first update; the launcher then waits
// only for its cooldown, while the shots fly on.
TEST_F(KestaShotBarrageTest, ALaunchedShotEndsAtItsFirstUpdateAndItsShotsFlyOn)
{
    KestaPools pools;
    auto barrage = pools.barrage<KestaNineWayBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 15, barrage.get());
    std::vector<int> fired;
    for (int frame = 0; frame < 31; ++frame) {
        launcher.countDown();
        if (launcher.launch() == 0) fired.push_back(frame);
        EXPECT_EQ(pools.running.slots[0] != nullptr, launcher.cooldown == 15);
        pools.running.updateAll();
        EXPECT_EQ(pools.running.slots[0], nullptr);
        pools.live.updateAll();
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 15, 30}));
    EXPECT_EQ(pools.listed(), 27u);
    EXPECT_EQ(pools.planesInUse(KESTA_PLANE_SHOT), 27u);
}

// Every shot that the pool lacks is reported and skipped; the others fly.
TEST_F(KestaShotBarrageTest, AFiringShortOfShotsSendsTheOnesItGot)
{
    KestaPools pools({{64, 16, 48, 300}, {4, 16, 4, 4, 300}});
    auto barrage = pools.barrage<KestaSevenWayBarrage>();
    EXPECT_EQ(barrage->fire(0), 0);
    expectMissingBullets(messageBoxes(), 3);
    EXPECT_EQ(pools.listed(), 4u);
    EXPECT_EQ(barrage->bullets[4], nullptr);
    EXPECT_NEAR(barrage->bullets[3]->status.x, 0, 1e-6);  // the centre shot, in its own place
}
