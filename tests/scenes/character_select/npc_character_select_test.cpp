/*
 * Drives the character select in which player 1 also chooses for the computer, and checks its
 * steps, sounds, drawing and stored results. One set of keys walks step[0] through own character,
 * second character, stage and music, and each press is made through SelectDriver. Sounds are read
 * as the difference since the last look, so a test that compares them depends on every earlier
 * read. Choices live in the scene while it runs and are looked for in the GameContext after
 * leave().
 */
#include "scenes/character_select/npc_character_select_scene.h"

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

class NpcSelect : public ::testing::Test {
protected:
    // Separate from the constructor so that a test can first put stored choices into the context.
    // Reading the effects moves `seen` past anything played on entering.
    void enter()
    {
        scene.enter(&harness.context());
        effects();
    }
    std::vector<int> effects() { return effectsPlayedSince(harness.host.dmusic(), seen); }

    // Declared before the scene and the driver, so it outlives both.
    SceneHarness harness;
    NpcCharacterSelectScene scene;
    SelectDriver drive{harness, scene};
    std::size_t seen = 0;
};

}  // namespace

TEST_F(NpcSelect, EveryStepForwardAndBack)
{
    enter();
    struct Row {
        std::uint8_t key;
        std::int32_t step, character0, character1, stage, music, colour0, colour1;
        // The one sound expected from the press, or -1 for silence.
        int effect;
    };
    // The rows run on one scene, each from the state the row before left, so their order matters.
    // Left raises a character (0 to 1) and right lowers it, wrapping 0 to 3; at stage and music it
    // is the other way round, left wrapping 0 to 3. Cancel keeps the colour already chosen, and
    // shot does nothing at the stage, where melee confirms.
    const Row rows[] = {
        {P1.left, SELECT_CHARACTER, 1, 0, 0, 0, COLOUR_NONE, COLOUR_NONE, SE_CHARACTER_TURN},
        {P1.right, SELECT_CHARACTER, 0, 0, 0, 0, COLOUR_NONE, COLOUR_NONE, SE_CHARACTER_TURN},
        {P1.right, SELECT_CHARACTER, 3, 0, 0, 0, COLOUR_NONE, COLOUR_NONE, SE_CHARACTER_TURN},
        {P1.melee, SELECT_SECOND, 3, 0, 0, 0, COLOUR_NORMAL, COLOUR_NONE, SE_CONFIRM},
        {P1.left, SELECT_SECOND, 3, 1, 0, 0, COLOUR_NORMAL, COLOUR_NONE, SE_CHARACTER_TURN},
        {P1.special, SELECT_CHARACTER, 3, 1, 0, 0, COLOUR_NORMAL, COLOUR_NONE, SE_CANCEL},
        {P1.shot, SELECT_SECOND, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_NONE, SE_CONFIRM},
        {P1.shot, SELECT_STAGE, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_ANOTHER, SE_CONFIRM},
        {P1.left, SELECT_STAGE, 3, 1, 3, 0, COLOUR_ANOTHER, COLOUR_ANOTHER, SE_CURSOR},
        {P1.right, SELECT_STAGE, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_ANOTHER, SE_CURSOR},
        {P1.shot, SELECT_STAGE, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_ANOTHER, -1},
        {P1.special, SELECT_SECOND, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_ANOTHER, SE_CANCEL},
        {P1.melee, SELECT_STAGE, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_NORMAL, SE_CONFIRM},
        {P1.melee, SELECT_MUSIC, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_NORMAL, SE_CONFIRM},
        {P1.left, SELECT_MUSIC, 3, 1, 0, 3, COLOUR_ANOTHER, COLOUR_NORMAL, SE_CURSOR},
        {P1.right, SELECT_MUSIC, 3, 1, 0, 0, COLOUR_ANOTHER, COLOUR_NORMAL, SE_CURSOR},
        {P1.right, SELECT_MUSIC, 3, 1, 0, 1, COLOUR_ANOTHER, COLOUR_NORMAL, SE_CURSOR},
        {P1.special, SELECT_STAGE, 3, 1, 0, 1, COLOUR_ANOTHER, COLOUR_NORMAL, SE_CANCEL},
    };
    for (const Row& row : rows) {
        // The pointer difference is the index of the row.
        SCOPED_TRACE(&row - rows);
        EXPECT_EQ(drive.tap({row.key}), SCENE_STATE_RUN);
        EXPECT_EQ(scene.step[0], row.step);
        // The computer's choice also advances step[0], so the second step stays at its start
        // throughout.
        EXPECT_EQ(scene.step[1], SELECT_CHARACTER);
        EXPECT_EQ(scene.character[0], row.character0);
        EXPECT_EQ(scene.character[1], row.character1);
        EXPECT_EQ(scene.stage, row.stage);
        EXPECT_EQ(scene.music, row.music);
        EXPECT_EQ(scene.colourVariant[0], row.colour0);
        EXPECT_EQ(scene.colourVariant[1], row.colour1);
        EXPECT_EQ(effects(), row.effect < 0 ? std::vector<int>{} : std::vector<int>{row.effect});
    }
    // The turn directions follow the last press on each carousel.
    EXPECT_EQ(scene.turnDirection[0], 1);
    // Carousel 0 was last turned right, giving 1, and carousel 1 left, giving 0.
    EXPECT_EQ(scene.turnDirection[1], 0);
}

TEST_F(NpcSelect, SameCharacterTwiceGetsBothColours)
{
    struct Case {
        std::uint8_t first, second;
        std::int32_t colour0, colour1;
    };
    // Neither carousel is turned, so both sides hold the same character. Melee asks for the normal
    // colour and shot for the other; the second choice yields when its colour is taken, so shot
    // twice gives COLOUR_ANOTHER, then COLOUR_NORMAL.
    for (const Case c : {Case{P1.melee, P1.melee, COLOUR_NORMAL, COLOUR_ANOTHER},
                         Case{P1.shot, P1.melee, COLOUR_ANOTHER, COLOUR_NORMAL},
                         Case{P1.shot, P1.shot, COLOUR_ANOTHER, COLOUR_NORMAL},
                         Case{P1.melee, P1.shot, COLOUR_NORMAL, COLOUR_ANOTHER}}) {
        // Key codes fit in a byte, so the factor 1000 keeps both readable in the trace.
        SCOPED_TRACE(int{c.first} * 1000 + c.second);
        scene.leave();
        enter();
        drive.tap({c.first});
        drive.tap({c.second});
        EXPECT_EQ(scene.colourVariant[0], c.colour0);
        EXPECT_EQ(scene.colourVariant[1], c.colour1);
    }
}

TEST_F(NpcSelect, CancelAtTheFirstStepLeavesForTheTitleAndStoresNothing)
{
    harness.context().characters[0] = 2;
    harness.context().stage = 3;
    enter();
    // Turns the scene away from the stored character 2; the context still holding 2 at the end
    // then shows that cancelling wrote nothing back.
    drive.tap({P1.left});
    const std::uint64_t before = harness.frames();
    EXPECT_EQ(drive.frame({P1.special}), SCENE_STATE_LEAVE);
    EXPECT_EQ(harness.frames(), before);  // that frame drew nothing
    EXPECT_EQ(harness.context().nextScene, SCENE_TITLE);
    EXPECT_EQ(effects(), (std::vector<int>{SE_CHARACTER_TURN, SE_CANCEL}));
    scene.leave();
    EXPECT_EQ(harness.context().characters[0], 2);
    EXPECT_EQ(harness.context().stage, 3);
}

TEST_F(NpcSelect, CompletionDrawsNowLoadingAndStoresTheChoices)
{
    enter();
    drive.tap({P1.left});    // character 1
    drive.tap({P1.shot});    // another colour
    drive.tap({P1.right});   // the computer's carousel: 3
    drive.tap({P1.melee});
    drive.tap({P1.right});   // stage 1
    drive.tap({P1.melee});
    drive.tap({P1.left});    // theme 3
    const std::uint64_t before = harness.frames();
    EXPECT_EQ(drive.frame({P1.melee}), SCENE_STATE_LEAVE);
    EXPECT_EQ(harness.context().nextScene, SCENE_BATTLE);
    EXPECT_EQ(scene.step[0], SELECT_DONE);
    EXPECT_EQ(scene.step[1], SELECT_DONE);

    // The final frame: thumbnails, caption, the darker panel, then the loading text.
    ASSERT_EQ(harness.frames(), before + 1);
    // The count of frames presented before the last press is also the zero-based index of the
    // final frame.
    const auto draws = spriteDrawsOfFrame(harness.host.log(), before);
    std::vector<std::string> texts;
    bool darkPanel = false;
    for (const SpriteDraw& d : draws) {
        if (!d.text.empty()) texts.push_back(d.text);
        // The colour is alpha first: 0xA0 is 160 of 255, over black.
        if (d.text.empty() && d.right == 8 && d.colour == 0xA0000000 && d.scaleX == 100) darkPanel = true;
    }
    EXPECT_TRUE(darkPanel);
    // Must hold before texts[9] is read.
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0], "← [fiunaのＢＧＭ] →");
    EXPECT_EQ(texts[9], "Now Loading ...");

    scene.leave();
    const GameContext& c = harness.context();
    EXPECT_EQ(c.characters[0], 1);
    EXPECT_EQ(c.characters[1], 3);
    EXPECT_EQ(c.variants[0], COLOUR_ANOTHER);
    EXPECT_EQ(c.variants[1], COLOUR_NORMAL);
    EXPECT_EQ(c.stage, 1);
    EXPECT_EQ(c.battleMusic, 3);
}

TEST_F(NpcSelect, StoredCharactersTurnTheCarouselIntoPlace)
{
    harness.context().characters[0] = 2;
    harness.context().characters[1] = 0;
    enter();
    for (int frame = 1; frame <= 25; ++frame) {
        drive.frame();
        SCOPED_TRACE(frame);
        // Character 2 of 4 sits half a turn away. At 8 degrees a frame, frame 22 reaches 176, and
        // frame 23 stops at 180 instead of 184.
        EXPECT_FLOAT_EQ(scene.carouselAngle[0], frame < 23 ? 8.0f * frame : 180.0f);
        EXPECT_FLOAT_EQ(scene.carouselAngle[1], 0.0f);
    }
    // The chosen character ends in front: nearest the camera, at x = +0.6.
    EXPECT_NEAR(scene.itemPositions[0][2][0], 0.6f, 1e-5f);
    EXPECT_NEAR(scene.itemPositions[0][2][2], 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(scene.itemPositions[0][2][1], -0.55f);
}

TEST_F(NpcSelect, ChosenStageIsOpaqueAndTheOthersHalfTransparent)
{
    harness.context().stage = 2;
    enter();
    drive.tap({P1.melee});
    drive.tap({P1.melee});
    ASSERT_EQ(scene.step[0], SELECT_STAGE);
    // Frames count from 0, so the last one presented is frames() - 1, here the keyless frame that
    // ends the tap.
    const auto draws = spriteDrawsOfFrame(harness.host.log(), harness.frames() - 1);
    int thumbnails = 0;
    for (const SpriteDraw& d : draws) {
        if (d.y != 150 || d.right != 64) continue;
        ++thumbnails;
        // Stage 2 is the thumbnail at x 420; the alpha byte is 0xFF for it and 0x80 for the rest.
        EXPECT_EQ(d.colour, d.x == 420 ? 0xFFFFFFFFu : 0x80FFFFFFu) << d.x;
    }
    // Without this count the loop would also pass if no draw matched the filter.
    EXPECT_EQ(thumbnails, 4);
}
