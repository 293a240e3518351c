// Barrages fired by launchers: cooldowns, the two endings, the firing
// pattern and the per-frame updates of both lists.
#include "battle/bullets/barrage.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/bullets/launcher.h"
#include "battle/fighter/battle_sounds.h"
#include "test_bullets.h"

namespace {

// Adds a launcher and roomy pools to the sound fixture. 64 bullets and 64 planes are more than any
// test here takes from them, so exhaustion is tested with a smaller pool.
class BarrageTest : public BattleSoundsTest {
protected:
    BarrageTest() : pools(64, 64) {}

    // The test framework does not call this helper, whose name differs from SetUp only in case; a
    // test calls it with its own barrage. The barrage gets its links before the launcher is given
    // it.
    void setUp(TestBarrage& barrage, std::uint32_t bullets, std::int32_t cooldown)
    {
        ASSERT_EQ(barrage.setup(&pools.stock, &pools.live, &pools.target, &pools.owner, bullets), 0);
        launcher.setup(&pools.running, cooldown, &barrage);
    }
    // One battle frame as far as shots go: the fighter counts its cooldown
    // down and tries to fire, then the player's barrages and bullets run.
    bool frame(bool held = true)
    {
        // Counting down before launching makes the cooldown the exact distance between shots: 15
        // set in frame 0 reaches zero in frame 15, which fires at once. Barrages are updated after
        // the launch, so a new one gets its first update in the frame it fired.
        launcher.countDown();
        const bool fired = held && launcher.launch() == 0;
        pools.running.updateAll();
        pools.live.updateAll();
        return fired;
    }
    std::vector<int> firingFrames(int frames)
    {
        std::vector<int> fired;
        for (int f = 0; f < frames; ++f)
            if (frame()) fired.push_back(f);
        return fired;
    }

    BulletPools pools;
    Launcher launcher;
};

}  // namespace

TEST_F(BarrageTest, AHeldShotFiresOncePerCooldownAndItsBarrageEndsInTheFrameItFired)
{
    TestBarrage shot(false);
    setUp(shot, 2, 15);
    // 61 frames are numbered 0 to 60, so the fifth shot just fits in. Five shots of two bullets
    // leave 10 listed, as none has flown long enough to end.
    EXPECT_EQ(firingFrames(61), (std::vector<int>{0, 15, 30, 45, 60}));
    EXPECT_EQ(played(), std::vector<int>(5, SE_SHOT));
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(pools.running.slots[0], nullptr);
    EXPECT_EQ(pools.listed(), 10u);
}

TEST_F(BarrageTest, ASpecialRunsTwentyOneUpdatesAndClosesWithItsSound)
{
    TestBarrage special(true);
    setUp(special, 3, 50);
    std::vector<int> activeAfter;
    std::vector<int> soundAt;
    std::vector<int> fired;
    for (int f = 0; f < 120; ++f) {
        if (frame()) fired.push_back(f);
        if (special.active != 0) activeAfter.push_back(f);
        // The two entries expected below rely on played() handing over only the sounds since the
        // last call; otherwise every frame after 20 would be added.
        if (!played().empty()) soundAt.push_back(f);
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 50, 100}));
    // Fired in frame 0, the special is still active after frames 0 to 19 and ends in its 21st
    // update, in frame 20. The third starts in frame 100 and has had 20 updates when the loop
    // stops, so it is still active and its sound has not played.
    EXPECT_EQ(activeAfter.size(), 20u * 3);
    EXPECT_EQ(activeAfter[19], 19);
    EXPECT_EQ(soundAt, (std::vector<int>{20, 70}));
    EXPECT_EQ(pools.running.slots[0], special.active != 0 ? &special : nullptr);
}

TEST_F(BarrageTest, EvenAReadyLauncherWaitsForItsRunningBarrage)
{
    TestBarrage special(true);
    setUp(special, 1, 0);
    // With no cooldown only the running barrage holds the launcher back. In frame 20 the launch is
    // tried before the update that ends the barrage, so the next shot comes in frame 21.
    EXPECT_EQ(firingFrames(50), (std::vector<int>{0, 21, 42}));
}

TEST_F(BarrageTest, AFiredBulletMovesOnceInItsOwnFrame)
{
    TestBarrage shot(false);
    setUp(shot, 1, 10);
    pools.owner.x = 4;
    ASSERT_TRUE(frame());
    // The bullet starts at the owner's x of 4 and moves 0.5 once. Its height is the owner's 0 plus
    // 1.5.
    EXPECT_FLOAT_EQ(pools.bullets[0]->status.x, 4.5f);
    EXPECT_FLOAT_EQ(pools.bullets[0]->status.y, 1.5f);
}

// Every bullet is taken before any is placed: the stock's messages all come
// before the first bullet looks for its plane.
TEST_F(BarrageTest, AFiringTakesAllItsBulletsFirstAndSkipsThoseThePoolLacked)
{
    // Five bullets are asked of a pool of three, which gives two stock messages. The three that
    // exist then share two planes, which gives one graphic message; the third bullet is listed all
    // the same, without a plane.
    BulletPools small(3, 2);
    TestBarrage shot(false);
    ASSERT_EQ(shot.setup(&small.stock, &small.live, &small.target, &small.owner, 5), 0);
    EXPECT_EQ(shot.fire(0), 0);
    std::vector<std::string> texts;
    for (const auto& box : messageBoxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"BulletStock mem over", "BulletStock mem over",
                                               "BulletGraphicStock mem over"}));
    EXPECT_EQ(shot.bullets[3], nullptr);
    EXPECT_EQ(shot.bullets[4], nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(small.live.slots[i], small.bullets[i].get());
    EXPECT_EQ(small.bullets[2]->plane(), nullptr);
}

TEST_F(BarrageTest, ALauncherOnAFullListStillCountsItsBarrageAsFired)
{
    TestBarrage shot(false);
    ASSERT_EQ(shot.setup(&pools.stock, &pools.live, &pools.target, &pools.owner, 1), 0);
    // This list never gets slots, so every add fails. The launch still returns 0, marks the
    // barrage active and starts the cooldown.
    Barragemanager full;
    launcher.setup(&full, 15, &shot);
    EXPECT_EQ(launcher.launch(), 0);
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].text, "Barragemanager OverMemory");
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(launcher.cooldown, 15u);
}

TEST_F(BarrageTest, ALauncherDoesNothingWhileCoolingOrWhenItsBarrageDoesNotFire)
{
    class Refusing : public Barrage {
    public:
        int fire(int) override { return -1; }
    } refusing;
    launcher.setup(&pools.running, 15, &refusing);
    // A barrage that does not fire gives -3 and leaves the cooldown at zero, so the launcher may
    // try again at once. The other refusals are -1 while cooling and -4 without a barrage.
    EXPECT_EQ(launcher.launch(), -3);
    EXPECT_EQ(refusing.active, 0);
    EXPECT_EQ(launcher.cooldown, 0u);
    EXPECT_EQ(pools.running.slots[0], nullptr);

    TestBarrage shot(false);
    setUp(shot, 1, 15);
    launcher.cooldown = 1;
    EXPECT_EQ(launcher.launch(), -1);
    EXPECT_EQ(pools.listed(), 0u);

    Launcher empty;
    EXPECT_EQ(empty.launch(), -4);
    // A null list makes setup keep the launcher as it was, so the barrage is not taken either.
    empty.setup(nullptr, 5, &shot);
    EXPECT_EQ(empty.barrage, nullptr);
}

TEST_F(BarrageTest, SetupNeedsEveryLinkAndStartsTheBarrageOver)
{
    TestBarrage barrage(true);
    // A single null link refuses the whole setup: neither the count nor the links that were given
    // are stored.
    EXPECT_EQ(barrage.setup(&pools.stock, &pools.live, nullptr, &pools.owner, 4), -1);
    EXPECT_EQ(barrage.count, 0u);
    EXPECT_EQ(barrage.stock, nullptr);

    ASSERT_EQ(barrage.setup(&pools.stock, &pools.live, &pools.target, &pools.owner, 4), 0);
    // These values stand for a barrage stopped halfway. The second setup must clear them and
    // replace the four bullet slots with two empty ones.
    barrage.active = 1;
    barrage.endDelay = 7;
    barrage.bullets[0] = pools.bullets[0].get();
    ASSERT_EQ(barrage.setup(&pools.stock, &pools.live, &pools.target, &pools.owner, 2), 0);
    EXPECT_EQ(barrage.count, 2u);
    EXPECT_EQ(barrage.bullets[0], nullptr);
    EXPECT_EQ(barrage.active, 0);
    EXPECT_EQ(barrage.endDelay, 0u);
    EXPECT_EQ(barrage.stock, &pools.stock);
    EXPECT_EQ(barrage.bulletManager, &pools.live);
    EXPECT_EQ(barrage.targetPose, &pools.target);
    EXPECT_EQ(barrage.ownerPose, &pools.owner);

    Barrage base;
    EXPECT_EQ(base.fire(0), -2);
    EXPECT_EQ(base.update(), -2);
    EXPECT_EQ(base.release(), -2);
}
