/*
 * Fills a game context by hand with a finished selection and the select's music, enters a title
 * scene on it, and checks which fields enter() puts back and which music then plays.
 */
#include "scenes/title/title_scene.h"

#include <gtest/gtest.h>

#include "app/game_context.h"
#include "media/graphics/graphics_device.h"
#include "scenes/music_probe.h"
#include "scenes/scene_harness.h"
#include "scenes/scene_music.h"

// Back from the select, the title starts its music again from the loop point
// and every choice afresh, but the last mode stays until the next confirmation.
TEST(TitleSceneEnter, EnteredAgainItResetsTheChoicesAndKeepsTheMode)
{
    SceneHarness harness;
    GameContext& context = harness.context();
    const std::vector<std::uint8_t> music =
        musicOpeningOf(context.device->window, ".\\material\\sound\\title.ogg");
    ASSERT_FALSE(music.empty());
    // Run with two modes, because a title that set one fixed mode on entry could pass a single
    // run.
    for (const std::int32_t mode : {MODE_VS_COMPUTER, MODE_TWO_PLAYERS}) {
        SCOPED_TRACE(mode);
        context.mode = mode;
        context.nextScene = SCENE_TITLE;
        // Stage, characters and colours start different from the values expected below, so a field
        // that enter() left alone would fail.
        context.stage = STAGE_WINTER;
        context.battleMusic = CHARACTER_FIUNA;
        context.characters[0] = CHARACTER_WENYO;
        context.characters[1] = CHARACTER_FIUNA;
        context.variants[0] = context.variants[1] = COLOUR_ANOTHER;
        replaceSceneMusic(context, ".\\material\\sound\\select.ogg");
        // The two openings must differ, or the match after enter() would prove nothing.
        ASSERT_NE(musicPlayedBy(context.music), music);

        TitleScene title;
        EXPECT_EQ(title.enter(&context), SCENE_STATE_RUN);
        EXPECT_EQ(context.mode, mode);
        EXPECT_EQ(context.stage, STAGE_LIBRARY);
        EXPECT_EQ(context.battleMusic, 0);
        EXPECT_EQ(context.characters[0], CHARACTER_KESTA);
        EXPECT_EQ(context.characters[1], CHARACTER_KESTA);
        EXPECT_EQ(context.variants[0], COLOUR_NORMAL);
        EXPECT_EQ(context.variants[1], COLOUR_NORMAL);
        EXPECT_EQ(title.cursor, 0);
        EXPECT_EQ(musicPlayedBy(context.music), music);
        title.leave();
    }
}
