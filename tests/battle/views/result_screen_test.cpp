// From the knock-out on: the result screen of both layouts over the frozen
// last step, its pictures and lines for each outcome, the bars still
// draining, and START ending the bout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/manager/versus_battle_manager.h"
#include "battle/views/bout_outcome.h"
#include "media/graphics/text_sprite.h"
#include "view_fixture.h"

namespace {

const std::string DRAW_TEXT = "引き分け！";
const std::string PROMPT = "STARTボタンを押してください";
// Ends in a bracket that PROMPT lacks. Tokens are compared as whole strings, so the two constants
// can't be merged.
const std::string LOSE_PROMPT = "STARTボタンを押してください）";
const std::string HINT = "(デフォルトの場合はEnterキーです)";

// The players get different keys, so a test can press START for one without pressing it for the
// other.
constexpr std::uint8_t KEY_ONE_START = 0x1C;
constexpr std::uint8_t KEY_TWO_START = 0x9C;

// The lives set at the knock-out and the tokens one result frame must then give, in drawing order,
// for each layout.
struct OutcomeCase {
    const char* name;
    int lifeOne, lifeTwo;
    std::vector<std::string> oneView, split;
};

// Built at start-up from the strings above, so it has to stay below them. In the split lists
// player 1's picture and the prompt come first, then player 2's picture and the hint; the prompt's
// wording follows player 1's outcome. A line counts as five tokens, so PlayerOneWins has 1 + 5 + 5
// = 11 in one view and 12 in split screen.
const OutcomeCase OUTCOMES[] = {
    {"PlayerOneWins",
     500,
     0,
     joined({{"image win 144,50"}, outlinedLine(PROMPT, 55, 300), outlinedLine(HINT, 0, 340)}),
     joined({{"image win 144,0"}, outlinedLine(PROMPT, 55, 260), {"image lose 144,300"}, outlinedLine(HINT, 0, 300)})},
    {"PlayerOneLoses",
     -20,
     800,
     joined({{"image lose 144,50"}, outlinedLine(LOSE_PROMPT, 55, 300), outlinedLine(HINT, 0, 340)}),
     joined(
         {{"image lose 144,0"}, outlinedLine(LOSE_PROMPT, 55, 260), {"image win 144,300"}, outlinedLine(HINT, 0, 300)})},
    {"Draw",
     0,
     -30,
     joined({outlinedLine(DRAW_TEXT, 280, 200), outlinedLine(PROMPT, 55, 400), outlinedLine(HINT, 0, 440)}),
     joined({outlinedLine(DRAW_TEXT, 280, 100), outlinedLine(PROMPT, 55, 260), outlinedLine(DRAW_TEXT, 280, 400),
             outlinedLine(HINT, 0, 300)})},
};

// The base class depends on the template parameter, so its members are reached through this->.
template <class Manager>
class ResultTest : public ViewTest<Manager> {
protected:
    void SetUp() override
    {
        ViewTest<Manager>::SetUp();
        this->one.bind(BUTTON_START, KEY_ONE_START);
        this->two.bind(BUTTON_START, KEY_TWO_START);
    }
    // Sets just the lives; the manager notices them in its next frame().
    void knockOut(int lifeOne, int lifeTwo)
    {
        this->one.actor.status.life = lifeOne;
        this->two.actor.status.life = lifeTwo;
    }
    // The knock-out frame of each outcome, each on a manager of its own.
    void expectEachOutcome(std::vector<std::string> OutcomeCase::*shown)
    {
        for (const OutcomeCase& c : OUTCOMES) {
            SCOPED_TRACE(c.name);
            // A new manager for each case keeps the ended state of the previous outcome out of
            // this one.
            Manager fresh;
            {
                // The pictures are loaded by paths relative to the data tree, so the working
                // folder is changed for the set-up alone.
                WorkingFolder folder(dataDir());
                ASSERT_EQ(this->initManager(fresh), 0);
            }
            knockOut(c.lifeOne, c.lifeTwo);
            this->forget();
            EXPECT_EQ(fresh.frame(), 0);
            // The tokens are named by comparing device textures, so they must be read with the
            // textures of `fresh`, not those of the fixture's own manager.
            EXPECT_EQ(this->resultTokensOf(fresh), c.*shown);
        }
    }
    // The knock-out with a hit on each bar, then `frames` result frames in all.
    void showResultFor(int frames)
    {
        // The knock-out frame is the first of `frames`, so 70 means 70 presents. The hits of 3000
        // and 1000 are both larger than the 40 a bar loses in that time.
        knockOut(1000, 0);
        this->panels[1].applyDamage(3000);
        this->panels[0].applyDamage(1000);
        for (int frame = 0; frame < frames; ++frame) EXPECT_EQ(this->manager.frame(), 0);
    }
    int count(const std::string& token) const
    {
        const auto tokens = this->trace();
        return static_cast<int>(std::count(tokens.begin(), tokens.end(), token));
    }
};

using OneViewResultTest = ResultTest<NpcBattleManager>;
using SplitResultTest = ResultTest<VersusBattleManager>;

// The outcome is seen from the first argument's side. A life counts as left from 1 upwards; 0 and
// negative values are alike, so -10 against -20 is a draw and not a win for the higher one.
TEST(BoutOutcome, TheFighterWithLifeLeftWinsAndNoLifeOnEitherSideIsADraw)
{
    EXPECT_EQ(boutOutcome(500, 0), BoutOutcome::WON);
    EXPECT_EQ(boutOutcome(1, -40), BoutOutcome::WON);
    EXPECT_EQ(boutOutcome(0, 500), BoutOutcome::LOST);
    EXPECT_EQ(boutOutcome(-3, 1), BoutOutcome::LOST);
    EXPECT_EQ(boutOutcome(0, 0), BoutOutcome::DRAW);
    EXPECT_EQ(boutOutcome(-10, -20), BoutOutcome::DRAW);
}

TEST_F(OneViewResultTest, TheKnockOutFrameAlreadyShowsTheResultOverTheStillScene)
{
    TracingObject body(host.log(), "body");
    queue(body, 0);
    manager.startFlash(60, 30, 255, 255, 255);
    knockOut(1000, 0);
    EXPECT_EQ(manager.frame(), 0);

    // No flash token is expected although a flash was started: this layout leaves it out of the
    // result screen, which is also why its timer stays at 90.
    const auto expected = joined({{"begin", "viewport 0 0 800 600", "clear", "cull ccw", "stage", "cull none",
                                   "still body", "cull ccw", "image gauge1 189,498", "image gauge1 189,498",
                                   "image gauge2 200,50", "image gauge2 200,50", "image gauge2 200,50",
                                   "image win 144,50"},
                                  outlinedLine(PROMPT, 55, 300),
                                  outlinedLine(HINT, 0, 340),
                                  {"end", "present"}});
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(manager.flashTimer, 90) << "the flash rests behind the result";
    // The knock-out frame still runs its one step before showing the result; later frames run
    // none, so the count stays at 1.
    EXPECT_EQ(stage.updates, 1);

    // The next frames show the same: no step, the list kept.
    forget();
    EXPECT_EQ(manager.frame(), 0);
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(stage.updates, 1);
    // Unlike a battle frame, a result frame must not empty the list: no step runs to fill it
    // again, and the scene would vanish from the second frame on.
    EXPECT_EQ(drawList.count(), 1);
}

TEST_F(SplitResultTest, TheKnockOutFrameShowsEachPlayersOutcomeInItsHalf)
{
    TracingObject byOne(host.log(), "byOne"), byTwo(host.log(), "byTwo");
    queue(byOne, 10);
    queue(byTwo, -10);
    manager.startFlash(60, 30, 255, 255, 255);
    knockOut(1000, 0);
    EXPECT_EQ(manager.frame(), 0);

    // Both halves now use drawStill(), whereas in a battle frame the lower half uses draw().
    EXPECT_EQ(trace(), joined({{"begin", "viewport 0 0 800 300", "clear", "cull ccw", "stage", "cull none",
                                "still byTwo", "still byOne", "cull ccw", "image flash 0,0", "image dividerTop 0,284",
                                "image gauge1 132,225", "image gauge1 132,225", "image win 144,0"},
                               outlinedLine(PROMPT, 55, 260),
                               {"viewport 0 300 800 300", "clear", "cull ccw", "stage", "cull none", "still byOne",
                                "still byTwo", "cull ccw", "image flash 0,0", "image dividerBottom 0,300",
                                "image gauge2 132,525", "image gauge2 132,525", "image lose 144,300"},
                               outlinedLine(HINT, 0, 300),
                               {"end", "present"}}));
    EXPECT_EQ(drawList.count(), 2);
    EXPECT_EQ(manager.flashTimer, 89) << "the upper half still moves the flash on";
    // No last call for player 1's view: the camera stays behind player 2.
    EXPECT_NEAR(camera.getEye().z, -32.0f, 1e-4f);
}

TEST_F(OneViewResultTest, EachOutcomeShowsItsPictureOrTheDrawTextWithItsLines)
{
    expectEachOutcome(&OutcomeCase::oneView);
}

TEST_F(SplitResultTest, EachOutcomeShowsItsPictureOrTheDrawTextWithItsLines) { expectEachOutcome(&OutcomeCase::split); }

TEST_F(OneViewResultTest, StartOfEitherPlayerEndsTheBoutOnItsPress)
{
    // Both fighters still have life here, so this frame runs as battle and 0 means that the bout
    // goes on.
    EXPECT_EQ(manager.frame(), 0) << "a battle frame";
    knockOut(0, 1000);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(manager.frame(), 0);
    one.hold(KEY_ONE_START, true);
    // frame() returns 1 just on the frame that sees a new press. The test keeps calling it
    // afterwards to show that holding the key doesn't repeat the result.
    EXPECT_EQ(manager.frame(), 1);
    EXPECT_EQ(manager.frame(), 0) << "a held START is not pressed again";
    one.hold(KEY_ONE_START, false);
    EXPECT_EQ(manager.frame(), 0);
    // The computer's player may end the vs-computer result screen too.
    two.hold(KEY_TWO_START, true);
    EXPECT_EQ(manager.frame(), 1);
}

TEST_F(OneViewResultTest, StartHeldThroughTheFightEndsTheKnockOutFrameAndShadowsPlayerTwos)
{
    one.hold(KEY_ONE_START, true);
    two.hold(KEY_TWO_START, true);
    // The press isn't used up during the battle, so the knock-out frame sees it as new and ends
    // the bout at once.
    EXPECT_EQ(manager.frame(), 0) << "START is not read while the bout runs";
    knockOut(1000, 0);
    EXPECT_EQ(manager.frame(), 1);
    // Player 2's START was not looked at while player 1's fired: its press
    // is still to come.
    EXPECT_EQ(manager.frame(), 1);
    // Both keys are still held, but both presses have now been used up.
    EXPECT_EQ(manager.frame(), 0);
}

TEST_F(SplitResultTest, APlayerWithoutDevicesLeavesStartToTheOther)
{
    knockOut(1000, 0);
    // A null binding stands for a player with no input devices; it must be skipped without
    // blocking player 2's START.
    one.actor.binding = nullptr;
    EXPECT_EQ(manager.frame(), 0);
    two.hold(KEY_TWO_START, true);
    EXPECT_EQ(manager.frame(), 1);
}

TEST_F(OneViewResultTest, TheBarsKeepDrainingWhileTheSceneStaysFrozen)
{
    TracingObject body(host.log(), "body");
    queue(body, 0);
    showResultFor(70);
    // 60 frames of rest and 10 of draining at 4 each make 40, the same as in battle, so result
    // frames move the bars on at the same rate.
    EXPECT_EQ(panels[1].lifeShown, HUD_LIFE_FULL - 40);
    EXPECT_EQ(panels[0].lifeShown, HUD_LIFE_FULL - 40);
    EXPECT_EQ(count("still body"), 70);
    EXPECT_EQ(count("draw body"), 0);
    EXPECT_EQ(count("present"), 70);
    EXPECT_EQ(stage.updates, 1);
}

TEST_F(SplitResultTest, TheBarsKeepDrainingOncePerFrameWhileTheSceneStaysFrozen)
{
    TracingObject body(host.log(), "body");
    queue(body, 0);
    showResultFor(70);
    EXPECT_EQ(panels[1].lifeShown, HUD_LIFE_FULL - 40);
    EXPECT_EQ(panels[0].lifeShown, HUD_LIFE_FULL - 40);
    // 70 frames with two halves each give 140 still draws, while the bars above have lost just 40.
    EXPECT_EQ(count("still body"), 140) << "in both halves";
    EXPECT_EQ(count("draw body"), 0);
    EXPECT_EQ(count("present"), 70);
}

TEST_F(SplitResultTest, AMissingPictureOrFontShowsNothingInItsPlace)
{
    // The lower half must not show the win picture again for the lose one.
    manager.resultRegions[RESULT_LOSE].reset();
    knockOut(1000, 0);
    EXPECT_EQ(manager.frame(), 0);
    // The lower half gives its hint and no picture token, and the upper half is unaffected.
    EXPECT_EQ(resultTokens(), joined({{"image win 144,0"}, outlinedLine(PROMPT, 55, 260), outlinedLine(HINT, 0, 300)}));

    deleteOutlinedText(manager.textSprites);
    manager.font.reset();
    forget();
    one.hold(KEY_ONE_START, true);
    // With the text sprites and the font gone, START still ends the bout, and the frame that ends
    // it is drawn too: the win picture is in its trace.
    EXPECT_EQ(manager.frame(), 1);
    EXPECT_EQ(resultTokens(), std::vector<std::string>{"image win 144,0"});
}

TEST_F(OneViewResultTest, WithoutAnyPictureTheResultScreenStillEndsOnStart)
{
    // SetUp's change of working folder has ended by now, so the relative picture paths find
    // nothing, yet the set-up must still return 0.
    NpcBattleManager bare;  // set up away from the data tree
    ASSERT_EQ(initManager(bare), 0);
    knockOut(0, 0);
    EXPECT_EQ(bare.frame(), 0);
    one.hold(KEY_ONE_START, true);
    EXPECT_EQ(bare.frame(), 1);
}

}  // namespace
