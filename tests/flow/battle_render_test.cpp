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
