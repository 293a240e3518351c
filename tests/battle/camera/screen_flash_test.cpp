// The screen flash frame by frame: the alpha drawn in each frame, and the
// second view of a frame only drawing it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/fighter/action_flag.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/manager/battle_fixture.h"
#include "media/graphics/image_sprite.h"

namespace {

// Plays screen flashes one frame at a time and reads the alpha back from the recorded sprite
// draws. A flash is started by updateCamera or by startFlash, then run calls advanceFlash once per
// frame, which draws and moves the timer on. drawFlashAgain serves the second view of the same
// frame and must follow advanceFlash, because it repeats the alpha left there. The timer reaches 0
// on the last drawn frame and -1 on the one after.
constexpr int NOT_DRAWN = -1;

class ScreenFlashTest : public SetUpManagerTest<VersusBattleManager> {
protected:

    // The alpha of each flash step's draw, NOT_DRAWN for a frame without one.
    std::vector<int> run(int frames, void (NpcBattleManager::*step)())
    {
        std::vector<int> alphas;
        for (int f = 0; f < frames; ++f) {
            // The record of calls keeps growing, so a frame's own draw is found by comparing the
            // count before and after the step.
            const std::size_t before = calls("Sprite.Draw").size();
            (manager.*step)();
            const auto draws = calls("Sprite.Draw");
            if (draws.size() == before) {
                alphas.push_back(NOT_DRAWN);
                continue;
            }
            EXPECT_EQ(draws.size(), before + 1);
            // The colour is the draw's last argument, with alpha in the top eight bits and the
            // white checked below in the other 24.
            const auto colour = static_cast<std::uint32_t>(intArg(draws.back(), draws.back().args.size() - 1));
            EXPECT_EQ(colour & 0xFFFFFFu, 0xFFFFFFu) << "white";
            alphas.push_back(static_cast<int>(colour >> 24));
        }
        return alphas;
    }
};

// Rising by `step` from 0, held at 255, then falling by `step` to `last`.
std::vector<int> expectedAlphas(int step, int risingFrames, int heldUntil, int drawn, int extraFrames)
{
    std::vector<int> alphas;
    for (int k = 1; k <= drawn; ++k) {
        if (k <= risingFrames)
            alphas.push_back(step * (k - 1));
        else if (k <= heldUntil)
            alphas.push_back(255);
        else
            alphas.push_back(255 - step * (k - heldUntil));
    }
    // Frames after the flash has ended must draw nothing at all, which differs from drawing with
    // alpha 0.
    alphas.insert(alphas.end(), static_cast<std::size_t>(extraFrames), NOT_DRAWN);
    return alphas;
}

TEST_F(ScreenFlashTest, NoFlashUntilOneStarts)
{
    EXPECT_EQ(run(3, &NpcBattleManager::advanceFlash), std::vector<int>(3, NOT_DRAWN));
    // Three idle frames end at -1, so the timer does not go on falling while no flash runs.
    EXPECT_EQ(manager.flashTimer, -1);
}

TEST_F(ScreenFlashTest, CutInFlashAlphaFrameByFrame)
{
    two.actor.status.flags.set(ACTION_SPELL_CUTIN);
    two.actor.spellCounter = 59;
    manager.updateCamera(0);
    const std::vector<int> alphas = run(93, &NpcBattleManager::advanceFlash);
    // Frame 32 draws 8 * 31 = 248 and the next step would pass 255, so it is capped there. Frame
    // 63 is the first to fall, to 247, and frame 90 draws 255 - 8 * 28 = 31.
    EXPECT_EQ(alphas, expectedAlphas(8, 32, 62, 90, 3));
    EXPECT_EQ(alphas[89], 31);
}

TEST_F(ScreenFlashTest, SpellEndFlashAlphaFrameByFrame)
{
    one.actor.status.flags.set(ACTION_SPELL_END);
    one.actor.spellCounter = 1;
    manager.updateCamera(0);
    const std::vector<int> alphas = run(52, &NpcBattleManager::advanceFlash);
    // With step 12, frame 22 draws 252, frames 23 to 32 hold 255 and frame 50 draws 255 - 12 * 18
    // = 39.
    EXPECT_EQ(alphas, expectedAlphas(12, 22, 32, 50, 2));
    EXPECT_EQ(alphas[21], 252);
    EXPECT_EQ(alphas[49], 39);
}

TEST_F(ScreenFlashTest, TheLowerHalfDrawsTheUpperHalfsAlphaAndMovesNothing)
{
    ASSERT_EQ(manager.startFlash(40, 10, 255, 255, 255), 0);
    for (int frame = 0; frame < 30; ++frame) {
        const std::vector<int> upper = run(1, &NpcBattleManager::advanceFlash);
        const int timer = manager.flashTimer;
        const int alpha = manager.flashAlpha;
        EXPECT_EQ(run(1, &NpcBattleManager::drawFlashAgain), upper);
        EXPECT_EQ(manager.flashTimer, timer);
        EXPECT_EQ(manager.flashAlpha, alpha);
    }
    // The last drawn frame leaves the timer at 0, the next one below.
    run(20, &NpcBattleManager::advanceFlash);
    EXPECT_EQ(manager.flashTimer, 0);
    EXPECT_EQ(run(1, &NpcBattleManager::drawFlashAgain), std::vector<int>{39});
    EXPECT_EQ(run(1, &NpcBattleManager::advanceFlash), std::vector<int>{NOT_DRAWN});
    EXPECT_EQ(run(2, &NpcBattleManager::drawFlashAgain), std::vector<int>(2, NOT_DRAWN));
}

TEST_F(ScreenFlashTest, BadArgumentsLeaveARunningFlashAlone)
{
    ASSERT_EQ(manager.startFlash(60, 30, 255, 255, 255), 0);
    run(5, &NpcBattleManager::advanceFlash);
    const int timer = manager.flashTimer;
    const int alpha = manager.flashAlpha;
    // Half of a length of 1 is 0 in whole numbers, a negative hold is refused, and 40 added to the
    // largest int would overflow.
    EXPECT_EQ(manager.startFlash(1, 10, 255, 0, 0), -1);
    EXPECT_EQ(manager.startFlash(40, -1, 255, 0, 0), -1);
    EXPECT_EQ(manager.startFlash(40, 0x7FFFFFFF, 255, 0, 0), -1);
    EXPECT_EQ(manager.flashTimer, timer);
    EXPECT_EQ(manager.flashAlpha, alpha);
    // The refused calls all passed green as 0, so 255 shows that they left the colour alone too.
    EXPECT_EQ(manager.flashColour[1], 255);

    // A flash started over a running one replaces it.
    EXPECT_EQ(manager.startFlash(2, 0, 10, 20, 30), 0);
    EXPECT_EQ(manager.flashTimer, 2);
    // A length of 2 has a half of 1, so the whole 255 is covered in a single step.
    EXPECT_EQ(manager.flashStep, 255);
    EXPECT_EQ(manager.flashAlpha, 0);
}

TEST_F(ScreenFlashTest, WithoutItsSpriteTheFlashStillRunsItsCourse)
{
    manager.flashSprite.reset();
    ASSERT_EQ(manager.startFlash(40, 10, 255, 255, 255), 0);
    EXPECT_EQ(run(51, &NpcBattleManager::advanceFlash), std::vector<int>(51, NOT_DRAWN));
    EXPECT_EQ(manager.flashTimer, -1);
}

}  // namespace
