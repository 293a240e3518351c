/*
 * Runs a ring barrage through a launcher and checks its timing in one case and its handling of
 * short pools in the other. The timing check reads the sounds and the barrage's active flag after
 * each frame's updates.
 */
#include "characters/common/ring_barrage_fixture.h"

#include "battle/bullets/launcher.h"
#include "characters/common/launcher_frames.h"
#include "characters/common/stock_messages.h"

void RingBarrageTest::expectSpecialSoundAtTheTwentyFirstUpdate(BulletPools& pools, Barrage& barrage,
                                                               std::int32_t cooldown)
{
    std::vector<int> closed;
    // Drops what was played before the run, so that frame 0 doesn't report it.
    played();
    // With a cooldown of 180 this runs frames 0 to 189. The second firing, in frame 180, would
    // close in frame 200, so one closing sound is heard.
    const auto fired = runBarrage(pools, barrage, cooldown, cooldown + 10, 1, [&](int frame) {
        for (int effect : played()) {
            EXPECT_EQ(effect, SE_SPECIAL);
            closed.push_back(frame);
        }
        EXPECT_EQ(barrage.active != 0, frame < 20 || frame >= cooldown) << frame;
    });
    EXPECT_EQ(fired, (std::vector<int>{0, cooldown}));
    EXPECT_EQ(closed, std::vector<int>{20});
}

void RingBarrageTest::expectFiringShortOfBullets(BulletPools& pools, Barrage& barrage, std::int32_t cooldown,
                                                 std::uint32_t got)
{
    Launcher launcher;
    launcher.setup(&pools.running, cooldown, &barrage);
    EXPECT_EQ(launcher.launch(), 0);
    // Unsigned subtraction: `got` must not exceed the count. With 30 wanted and 12 got, 18 boxes
    // are expected.
    expectMissingBullets(messageBoxes(), barrage.count - got);
    EXPECT_EQ(pools.listed(), got);
    for (std::uint32_t i = got; i < barrage.count; ++i) EXPECT_EQ(barrage.bullets[i], nullptr);
    EXPECT_EQ(launcher.cooldown, static_cast<std::uint32_t>(cooldown));
    EXPECT_EQ(pools.running.slots[0], &barrage);
}
