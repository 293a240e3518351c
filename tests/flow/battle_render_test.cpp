#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "media/input/buttons.h"
#include "platform/input/key_codes.h"
#include "png_artifact.h"
#include "real_program.h"
#include "screen_brightness.h"

// A bout on the real device, left with Backspace: the select comes back at
// its first step without the battle's fog, player 1's half bright and the
// computer's dimmed.
TEST(BattleOnTheRealBackEnd, BackspaceReturnsToAnUnfoggedSelect)
{
    const std::string select = "NpcCharacterSelectScene";
    const RealKey confirm{SDL_SCANCODE_X, 0, BUTTON_MELEE};
    const RealRun run = runRealProgram(
        {
            {"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}},
            {select, {confirm}},
            {select, {confirm}},
            {select, {confirm}},  // the stage
            {select, {confirm}},  // the theme
            {"BattleScene", {{SDL_SCANCODE_BACKSPACE, 0, 0, plat::input::DIK_BACK}}},
        },
        select);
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
    const std::string select = "NpcCharacterSelectScene";
    const RealKey confirm{SDL_SCANCODE_X, 0, BUTTON_MELEE};
    const RealRun run = runRealProgram(
        {
            {"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}},
            {select, {confirm}},
            {select, {confirm}},
            {select, {confirm}},
            {select, {confirm}},
        },
        "BattleScene");
    ASSERT_TRUE(run.captured);
    savePngArtifact("battle_vs_computer.png", 800, 600, run.pixels);
    const double shelves = meanBrightness(run.pixels, 0, 70, 800, 180);
    // About 100 here; a fog ending at 60 units leaves them black.
    EXPECT_GT(shelves, 50.0);
}
