/*
 * Drives the character select for two players, each with his own keys, step, character and colour.
 * The players move separately until both have confirmed a character; from then on stage and music
 * are shared, and a press by either moves both steps together. The tests cover that hand-over, who
 * gives way when both want the same colour of the same character, and the ways out to the title
 * and the battle.
 */
#include "scenes/character_select/versus_character_select_scene.h"

#include <gtest/gtest.h>

#include "app/game_context.h"
#include "default_keys.h"
#include "media/sound/sound_effect_bank.h"
#include "played_effects.h"
#include "scenes/scene_harness.h"
#include "scenes/character_select/select_driver.h"
#include "sprite_draws.h"

namespace {

const PlayerKeys& P1 = PLAYER1_KEYS;
const PlayerKeys& P2 = PLAYER2_KEYS;

class VersusSelect : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene.enter(&harness.context());
        // Discards anything played on entering, so a test counts only the sounds of its own
        // presses.
        effects();
    }
    std::vector<int> effects() { return effectsPlayedSince(harness.host.dmusic(), seen); }
    void expectSteps(std::int32_t first, std::int32_t second)
    {
        EXPECT_EQ(scene.step[0], first);
        EXPECT_EQ(scene.step[1], second);
    }

    SceneHarness harness;
    VersusCharacterSelectScene scene;
    SelectDriver drive{harness, scene};
    std::size_t seen = 0;
};

}  // namespace

TEST_F(VersusSelect, EachPlayerTurnsOnlyHisOwnCarouselAndWaitsForTheOther)
{
    drive.tap({P1.left});
    // Right from character 0 wraps to 3.
    drive.tap({P2.right});
    EXPECT_EQ(scene.character[0], 1);
    EXPECT_EQ(scene.character[1], 3);
    drive.tap({P1.melee});
    expectSteps(SELECT_SECOND, SELECT_CHARACTER);
    // Player 1 waits: his presses change nothing, player 2 still turns.
    drive.tap({P1.left, P2.left});
    EXPECT_EQ(scene.character[0], 1);
    EXPECT_EQ(scene.character[1], 0);
    EXPECT_EQ(effects(), (std::vector<int>{SE_CHARACTER_TURN, SE_CHARACTER_TURN, SE_CONFIRM, SE_CHARACTER_TURN}));
    // Player 1 steps back alone and forgets his colour.
    drive.tap({P1.special});
    expectSteps(SELECT_CHARACTER, SELECT_CHARACTER);
    EXPECT_EQ(scene.colourVariant[0], COLOUR_NONE);
    // Both chosen: at the end of that frame both go to the stage, silently.
    drive.tap({P1.shot});
    // A single frame instead of a tap, so the steps are checked right after the press, with no
    // keyless frame in which the move could still happen.
    drive.frame({P2.melee});
    expectSteps(SELECT_STAGE, SELECT_STAGE);
    // Player 1's cancel, his new confirm and player 2's confirm; a sound for the move to the stage
    // would be a fourth entry.
    EXPECT_EQ(effects(), (std::vector<int>{SE_CANCEL, SE_CONFIRM, SE_CONFIRM}));
}

TEST_F(VersusSelect, SameCharacterConfirmedInOneFrameGivesWayToPlayerOne)
{
    // Both ask for the normal colour of character 0; player 1 keeps it and player 2 gets the
    // other.
    drive.tap({P1.melee, P2.melee});
    EXPECT_EQ(scene.colourVariant[0], COLOUR_NORMAL);
    EXPECT_EQ(scene.colourVariant[1], COLOUR_ANOTHER);
    expectSteps(SELECT_STAGE, SELECT_STAGE);
}

TEST_F(VersusSelect, SecondChooserGivesWayWhicheverColourWasTaken)
{
    // In the first case player 2 takes COLOUR_ANOTHER with shot, so player 1's shot yields
    // COLOUR_NORMAL. In the second the wishes differ and both are met.
    struct Case {
        std::uint8_t first;
        std::uint8_t second;
        std::int32_t colour0, colour1;
    };
    // Player 2 chooses first here, so player 1 is the one to give way.
    for (const Case c : {Case{P2.shot, P1.shot, COLOUR_NORMAL, COLOUR_ANOTHER},
                         Case{P2.melee, P1.shot, COLOUR_ANOTHER, COLOUR_NORMAL},
                         Case{P2.melee, P1.melee, COLOUR_ANOTHER, COLOUR_NORMAL}}) {
        // SetUp has already entered the scene, so each case leaves it before starting afresh.
        scene.leave();
        scene.enter(&harness.context());
        drive.tap({c.first});
        drive.tap({c.second});
        EXPECT_EQ(scene.colourVariant[0], c.colour0);
        EXPECT_EQ(scene.colourVariant[1], c.colour1);
    }
}

TEST_F(VersusSelect, SharedStepsMoveBothPlayers)
{
    drive.tap({P1.melee, P2.left});
    drive.tap({P2.shot});
    expectSteps(SELECT_STAGE, SELECT_STAGE);
    drive.tap({P2.right});
    EXPECT_EQ(scene.stage, 1);
    // One player's confirm is enough at a shared step.
    drive.tap({P1.melee});
    expectSteps(SELECT_MUSIC, SELECT_MUSIC);
    drive.tap({P2.special});
    expectSteps(SELECT_STAGE, SELECT_STAGE);
    // Either cancel at the stage sends both back to their characters; the
    // colours stay until they confirm again.
    drive.tap({P1.special});
    expectSteps(SELECT_CHARACTER, SELECT_CHARACTER);
    EXPECT_EQ(scene.colourVariant[0], COLOUR_NORMAL);
    EXPECT_EQ(scene.colourVariant[1], COLOUR_ANOTHER);
}

TEST_F(VersusSelect, BothConfirmingAtTheStageInOneFrameStartsTheBattle)
{
    drive.tap({P1.melee});
    drive.tap({P2.melee});
    expectSteps(SELECT_STAGE, SELECT_STAGE);
    // The two confirms count one after the other: one takes the shared step from stage to music,
    // the other from music to done.
    EXPECT_EQ(drive.frame({P1.melee, P2.melee}), SCENE_STATE_LEAVE);
    expectSteps(SELECT_DONE, SELECT_DONE);
    EXPECT_EQ(harness.context().nextScene, SCENE_BATTLE);
    scene.leave();
    EXPECT_EQ(harness.context().variants[0], COLOUR_NORMAL);
    EXPECT_EQ(harness.context().variants[1], COLOUR_ANOTHER);
}

TEST_F(VersusSelect, EitherCancelAtTheFirstStepLeavesForTheTitle)
{
    for (std::uint8_t cancel : {P1.special, P2.special}) {
        scene.leave();
        scene.enter(&harness.context());
        drive.tap({P1.melee});
        // Player 1 has confirmed, so his cancel only takes him back a step; player 2 is still at
        // the first step, so his leaves the scene.
        EXPECT_EQ(drive.frame({cancel}), cancel == P1.special ? SCENE_STATE_RUN : SCENE_STATE_LEAVE);
        if (cancel == P2.special) {
            EXPECT_EQ(harness.context().nextScene, SCENE_TITLE);
        }
    }
}

TEST_F(VersusSelect, BothAtTheThemeIsDarkerThanTheComputerForm)
{
    drive.tap({P1.melee, P2.melee});
    drive.tap({P1.melee});
    expectSteps(SELECT_MUSIC, SELECT_MUSIC);
    int halfPanels = 0, screenPanels = 0;
    for (const SpriteDraw& d : spriteDrawsOfFrame(harness.host.log(), harness.frames() - 1)) {
        // Keeps only textless panels in black at half alpha; scaleX then tells the two widths
        // apart.
        if (!d.text.empty() || d.right != 8 || d.colour != 0x80000000u) continue;
        if (d.scaleX == 50) ++halfPanels;
        if (d.scaleX == 100) ++screenPanels;
    }
    EXPECT_EQ(halfPanels, 2);
    EXPECT_EQ(screenPanels, 1);
}
