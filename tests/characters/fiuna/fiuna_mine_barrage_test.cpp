// The mine barrages of the three power levels: every mine around the
// fighter within the level's radius, four random numbers a mine, silent
// firing and the closing sound.
#include "characters/fiuna/fiuna_mine_barrage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "characters/common/barrage_level.h"
#include "characters/common/stock_messages.h"
#include "characters/fiuna/fiuna_forty_mine_barrage.h"
#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_sixty_mine_barrage.h"
#include "characters/fiuna/fiuna_twenty_mine_barrage.h"
#include "fiuna_pools.h"
#include "platform/crt/rand.h"

namespace {

// The seed is set once to record the run and again right before firing, so the test knows every
// number the mines will draw.
constexpr std::uint32_t SEED = 31337;

// The radius of every mine of the level.
using Level = BarrageLevel<int>;

// Each vector holds one radius per mine, so its length is also the mine count. The radius itself
// is never reached: a distance is a number mod 5 for the twenty, which puts those mines 0 to 4
// from the fighter.
std::vector<Level> levels()
{
    return {
        {"twenty", [](BulletPools& p) { return p.barrage<FiunaTwentyMineBarrage>(); }, std::vector<int>(20, 5)},
        {"forty", [](BulletPools& p) { return p.barrage<FiunaFortyMineBarrage>(); }, std::vector<int>(40, 7)},
        {"sixty", [](BulletPools& p) { return p.barrage<FiunaSixtyMineBarrage>(); }, std::vector<int>(60, 10)},
    };
}

// Reseeds the shared generator and uses up n numbers, so a caller has to seed again before the
// code under test can draw the same run.
std::vector<int> randomRun(std::uint32_t seed, int n)
{
    plat::crt::srand(seed);
    std::vector<int> run;
    for (int i = 0; i < n; ++i) run.push_back(plat::crt::rand());
    return run;
}

class FiunaMineBarrageTest : public BattleSoundsTest {};

}  // namespace

// Mine i takes numbers 4i to 4i + 3 of the run.
TEST_F(FiunaMineBarrageTest, EveryLevelLaysItsMinesInOrderFromFourNumbersEach)
{
    for (const Level& level : levels()) {
        SCOPED_TRACE(level.name);
        const auto n = static_cast<int>(level.entries.size());
        // One number more than the mines need. Twenty mines take run[0] to run[79], so the next
        // number drawn after the firing has to be run[80]; any other value means a mine drew too
        // many or too few.
        const std::vector<int> run = randomRun(SEED, 4 * n + 1);
        FiunaPools pools;
        // The height of 1 gives mines at 2.5, that is 1.5 above the fighter. The heading of 45
        // enters no expected value below, so the field must not turn with the fighter.
        pools.owner = {6, 1, -9, 45};
        plat::crt::srand(SEED);
        const std::size_t soundsBefore = host.dmusic().plays().size();
        auto barrage = fireOnce(pools, level);
        EXPECT_EQ(plat::crt::rand(), run[4 * n]) << "four numbers a mine";
        EXPECT_EQ(host.dmusic().plays().size(), soundsBefore) << "silent firing";
        EXPECT_EQ(barrage->endDelay, 20u);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "mine " << i);
            const auto* mine = static_cast<const FiunaMineBullet*>(pools.live.slots[i]);
            // Mines enter the live list in firing order, so slot i and bullets[i] are the same
            // object; the numbers expected for mine i depend on that.
            ASSERT_EQ(mine, barrage->bullets[i]);
            const int radius = level.entries[i];
            const double distance = run[4 * i] % radius;
            const double at = (run[4 * i + 1] % 360) * RADIANS;
            const double along = (run[4 * i + 2] % 360) * RADIANS;
            EXPECT_NEAR(mine->status.x, 6 + distance * std::sin(at), 1e-5);
            EXPECT_NEAR(mine->status.z, -9 + distance * std::cos(at), 1e-5);
            EXPECT_FLOAT_EQ(mine->status.y, 2.5f);
            // The drift carries a minus sign that the spot above lacks: heading 0 moves a mine
            // towards -z, while direction 0 places it towards +z.
            EXPECT_NEAR(mine->vx, -0.02 * std::sin(along), 1e-7);
            EXPECT_NEAR(mine->vz, -0.02 * std::cos(along), 1e-7);
            EXPECT_EQ(mine->delay, run[4 * i + 3] % 20 + 20);
            EXPECT_EQ(mine->hittable, 0);
        }
    }
}

// Launched from the button: running for 21 updates, the special sound at
// the last one, then the launcher waits out its cooldown.
TEST_F(FiunaMineBarrageTest, ALaunchedFieldClosesWithTheSpecialSoundAtItsTwentyFirstUpdate)
{
    FiunaPools pools;
    auto barrage = pools.barrage<FiunaTwentyMineBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 180, barrage.get());
    // Empties the record of sounds, so that each later call returns just the sounds of its own
    // frame.
    played();
    std::vector<int> fired, soundAt;
    for (int frame = 0; frame < 200; ++frame) {
        // Counting down before launching makes the cooldown exact: set to 180 at frame 0, it is
        // lowered in frames 1 to 180 and allows the next launch in frame 180 itself.
        launcher.countDown();
        if (launcher.launch() == 0) fired.push_back(frame);
        pools.running.updateAll();
        pools.live.updateAll();
        for (int slot : played())
            if (slot == SE_SPECIAL) soundAt.push_back(frame);
        EXPECT_EQ(pools.running.slots[0] != nullptr, frame < 20 || frame >= 180) << frame;
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 180}));
    EXPECT_EQ(soundAt, std::vector<int>{20});
}

// Fifty free mines for the sixty: ten messages, fifty mines laid from the
// first 200 numbers of the run.
TEST_F(FiunaMineBarrageTest, TheSixtyMinesWithFiftyFreeLayTheFiftyAndReportTheRest)
{
    FiunaPools pools({64, 256}, {64, 50});
    auto barrage = pools.barrage<FiunaSixtyMineBarrage>();
    const std::vector<int> run = randomRun(SEED, 201);
    plat::crt::srand(SEED);
    EXPECT_EQ(barrage->fire(0), 0);
    // A missing mine draws no numbers: 50 mines times 4 is 200, so run[200] comes next.
    EXPECT_EQ(plat::crt::rand(), run[200]);
    expectMissingBullets(messageBoxes(), 10);
    EXPECT_EQ(pools.listed(), 50u);
    EXPECT_EQ(pools.planesInUse(FIUNA_PLANE_MINE), 50u);
    for (std::uint32_t i = 50; i < 60; ++i) EXPECT_EQ(barrage->bullets[i], nullptr) << i;
    EXPECT_EQ(static_cast<const FiunaMineBullet*>(barrage->bullets[49])->delay, run[199] % 20 + 20);
}
