#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "media/input/buttons.h"
#include "png_artifact.h"
#include "real_program.h"
#include "screen_brightness.h"

// The first step of the vs-computer select: player 1's half bright, the
// computer's half under the dimming panel.
TEST(SelectOnTheRealBackEnd, VsComputerFirstStepDimsTheRightHalf)
{
    const RealRun run = runRealProgram({{"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}}},
                                       "NpcCharacterSelectScene");
    ASSERT_TRUE(run.captured);
    savePngArtifact("select_vs_computer.png", 800, 600, run.pixels);
    const double left = meanBrightness(run.pixels, 0, 0, 400, 600);
    const double right = meanBrightness(run.pixels, 400, 0, 800, 600);
    EXPECT_GT(left, right * 1.3);
}

// Two players, both at the theme: both halves dimmed and the caption shown.
TEST(SelectOnTheRealBackEnd, TwoPlayersAtTheThemeShowTheCaption)
{
    const std::string select = "VersusCharacterSelectScene";
    const RealRun run = runRealProgram(
        {
            {"TitleScene", {{SDL_SCANCODE_DOWN, 0, BUTTON_DOWN}}},
            {"TitleScene", {{SDL_SCANCODE_RETURN, 0, BUTTON_START}}},
            {select, {{SDL_SCANCODE_X, 0, BUTTON_MELEE}, {SDL_SCANCODE_KP_2, 1, BUTTON_MELEE}}},
            {select, {{SDL_SCANCODE_X, 0, BUTTON_MELEE}}},  // the stage
        },
        select);
    ASSERT_TRUE(run.captured);
    savePngArtifact("select_two_players.png", 800, 600, run.pixels);
    // The white face of the caption at (150, 350).
    int white = 0;
    for (int y = 350; y < 382; ++y)
        for (int x = 150; x < 150 + 17 * 24; ++x)
            if (brightness(run.pixels, x, y) > 3 * 230) ++white;
    EXPECT_GT(white, 200);
}
