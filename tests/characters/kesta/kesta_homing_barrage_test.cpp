// The special barrages of the three power levels: homing bullets to both
// sides, and the closing sound twenty frames after the firing.
#include "characters/kesta/kesta_homing_barrage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_homing_four_barrage.h"
#include "characters/kesta/kesta_homing_pair_barrage.h"
#include "characters/kesta/kesta_homing_six_barrage.h"
#include "characters/common/barrage_level.h"
#include "kesta_pools.h"

namespace {

// Each bullet's heading off the facing, the left side first.
using Level = BarrageLevel<float>;

// Fires the pair, four and six barrages from two poses and compares each bullet with a table of
// heading offsets, then runs one pair barrage under a launcher for 45 frames to pin down its
// timing. The table lists the left half first, and the placement test depends on that order to
// tell the sides apart.
std::vector<Level> levels()
{
    return {
        {"pair", [](BulletPools& p) { return p.barrage<KestaHomingPairBarrage>(); }, {-45, 45}},
        {"four", [](BulletPools& p) { return p.barrage<KestaHomingFourBarrage>(); }, {-45, -60, 45, 60}},
        {"six", [](BulletPools& p) { return p.barrage<KestaHomingSixBarrage>(); }, {-45, -60, -75, 45, 60, 75}},
    };
}

class KestaHomingBarrageTest : public BattleSoundsTest {};

}  // namespace

TEST_F(KestaHomingBarrageTest, EveryLevelReleasesItsBulletsOneUnitToEitherSide)
{
    const PoseRecord poses[] = {{0, 0, 0, 0}, {3, 1, -2, -90}};
    for (const Level& level : levels()) {
        for (const PoseRecord& pose : poses) {
            KestaPools pools;
            pools.owner = pose;
            fireOnce(pools, level);
            const std::size_t perSide = level.entries.size() / 2;
            for (std::size_t i = 0; i < pools.listed(); ++i) {
                SCOPED_TRACE(testing::Message() << level.name << " bullet " << i << " facing " << pose.facing);
                auto* bullet = static_cast<KestaHomingBullet*>(pools.live.slots[i]);
                const bool left = i < perSide;
                // Facing 0 puts the left bullet at 90 degrees, so at x + 1; facing -90 puts it at
                // 0 degrees, so at z + 1, which from the second pose is (3, -1).
                const double side = (pose.facing + (left ? 90 : -90)) * RADIANS;
                EXPECT_NEAR(bullet->status.x, pose.x + std::sin(side), 1e-5);
                EXPECT_NEAR(bullet->status.z, pose.z + std::cos(side), 1e-5);
                EXPECT_FLOAT_EQ(bullet->status.y, pose.y + 1.5f);
                EXPECT_EQ(bullet->spinLeft, left ? 1 : 0);
                EXPECT_EQ(bullet->heading, pose.facing + level.entries[i]);
            }
        }
    }
}

// Silent at the firing; the barrage stays listed, holding its launcher,
// until its 21st update, which plays the special sound.
TEST_F(KestaHomingBarrageTest, ItClosesWithTheSpecialSoundTwentyFramesAfterTheFiring)
{
    KestaPools pools;
    auto barrage = pools.barrage<KestaHomingPairBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 0, barrage.get());
    std::vector<int> fired;
    std::vector<int> soundAt;
    int listedFrames = 0;
    for (int frame = 0; frame < 45; ++frame) {
        // Launching comes before the updates, so the firing frame already counts as the barrage's
        // first update.
        if (launcher.launch() == 0) fired.push_back(frame);
        pools.running.updateAll();
        pools.live.updateAll();
        // Counted after the update, so the frame in which the barrage closes is left out.
        listedFrames += pools.running.slots[0] != nullptr ? 1 : 0;
        for (int effect : played()) {
            EXPECT_EQ(effect, SE_SPECIAL);
            soundAt.push_back(frame);
        }
    }
    // Fired on frame 0, the barrage gets its 21st update on frame 20 and frees the launcher, which
    // fires again on frame 21.
    EXPECT_EQ(fired, (std::vector<int>{0, 21, 42}));
    EXPECT_EQ(soundAt, (std::vector<int>{20, 41}));
    // Frames 0 to 19, 21 to 40 and 42 to 44, the third barrage being still open when the loop
    // stops.
    EXPECT_EQ(listedFrames, 20 + 20 + 3);
    // Three firings of two bullets, all still flying.
    EXPECT_EQ(pools.listed(), 6u);
}
