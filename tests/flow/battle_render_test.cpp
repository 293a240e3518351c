#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "media/input/buttons.h"
#include "platform/input/key_codes.h"
#include "png_artifact.h"
#include "real_program.h"
#include "screen_brightness.h"

namespace {

const std::string NPC_SELECT = "NpcCharacterSelectScene";

// From the title through the vs-computer select, confirming character,
// opponent, stage and theme, into a bout.
std::vector<RealStep> intoABoutAgainstTheComputer()
{
    const RealKey confirm{SDL_SCANCODE_X, 0, BUTTON_MELEE};
    return {
        {"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}},
        {NPC_SELECT, {confirm}},
        {NPC_SELECT, {confirm}},
        {NPC_SELECT, {confirm}},
        {NPC_SELECT, {confirm}},
    };
}

}  // namespace

// A bout on the real device, left with Backspace: the select comes back at
// its first step without the battle's fog, player 1's half bright and the
// computer's dimmed.
TEST(BattleOnTheRealBackEnd, BackspaceReturnsToAnUnfoggedSelect)
{
    std::vector<RealStep> steps = intoABoutAgainstTheComputer();
    steps.push_back({"BattleScene", {{SDL_SCANCODE_BACKSPACE, 0, 0, plat::input::DIK_BACK}}});
    const RealRun run = runRealProgram(steps, NPC_SELECT);
    ASSERT_TRUE(run.captured);
    savePngArtifact("select_after_battle.png", 800, 600, run.pixels);
    const double left = meanBrightness(run.pixels, 0, 0, 400, 600);
    const double right = meanBrightness(run.pixels, 400, 0, 800, 600);
    EXPECT_GT(left, right * 1.3);
}

// A bout against the computer after a few frames, as the real device draws
// it in one view: the library's fog is dark red but reaches 300 units, so
// the far shelves still show.
TEST(BattleOnTheRealBackEnd, ABoutAgainstTheComputerIsDrawnInOneView)
{
    const RealRun run = runRealProgram(intoABoutAgainstTheComputer(), "BattleScene");
    ASSERT_TRUE(run.captured);
    savePngArtifact("battle_vs_computer.png", 800, 600, run.pixels);
    const double shelves = meanBrightness(run.pixels, 0, 70, 800, 180);
    // About 100 here; a fog ending at 60 units leaves them black.
    EXPECT_GT(shelves, 50.0);
}
