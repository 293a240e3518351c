/*
 * Drives the title menu with scripted keys and checks the cursor, the texts drawn, the sound
 * effects and the choice handed to the next scene. Keys are scheduled by frame number before
 * run(), which plays the game to its end. Sounds and sprites are read from the run afterwards,
 * while the mode and the next scene are copied out during the run by a hook on the window's
 * message pump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_context.h"
#include "app/main_initialize.h"
#include "game_run.h"
#include "media/sound/music_stream.h"
#include "media/sound/sound_effect_bank.h"
#include "platform/fake/fake_dsound.h"
#include "platform/input/key_codes.h"

using namespace plat::input;

namespace {

// Player 1 of the generated key bindings: arrows, Enter for START, X for
// melee; player 2 on the keypad with its Enter for START.
constexpr std::uint8_t P1_START = DIK_RETURN;
// Melee confirms a menu item just as START does.
constexpr std::uint8_t P1_MELEE = DIK_X;
constexpr std::uint8_t P2_START = DIK_NUMPADENTER;

// Stays at -1 until the hook has seen a context, so a run that never got that far cannot pass for
// a choice.
struct Choice {
    std::int32_t mode = -1;
    std::int32_t nextScene = -1;
};

// Tests that need other settings, or several runs, use a GameRun of their own instead of this
// fixture.
class TitleMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook overwrites the copy at each pump, so what remains after the run is the last
        // state seen. The context pointer is null while the game has not set it up, and such pumps
        // are skipped.
        game.host.win().onPump([this](std::uint64_t) {
            if (MainInitialize::context == nullptr) return;
            choice.mode = MainInitialize::context->mode;
            choice.nextScene = MainInitialize::context->nextScene;
        });
    }
    // Ends the run a few frames after the last scripted input.
    void runUntil(std::uint64_t frame)
    {
        game.pressKey(DIK_ESCAPE, frame);
        game.run();
    }
    std::vector<int> effects() const { return game.effectsPlayed(); }

    GameRun game;
    Choice choice;
};

}  // namespace

// The list has two items and does not wrap. Down at 5 and Up at 15 move the cursor; the presses at
// 10 and 20 meet an end and stay silent, which leaves two sounds.
TEST_F(TitleMenu, CursorMovesWithASoundButNotPastEitherEnd)
{
    game.pressKey(DIK_DOWN, 5);
    game.pressKey(DIK_DOWN, 10);  // already on the last item
    game.pressKey(DIK_UP, 15);
    game.pressKey(DIK_UP, 20);  // already on the first item
    runUntil(25);
    EXPECT_EQ(effects(), (std::vector<int>{SE_CURSOR, SE_CURSOR}));
}

// Down is read at frame 5 and already shows in the picture of frame 5, so frames 4 and 5 are the
// last before and the first after the move.
TEST_F(TitleMenu, SelectedItemIsOpaqueAndTheOtherHalfTransparent)
{
    game.pressKey(DIK_DOWN, 5);
    runUntil(8);
    auto alphaOf = [&](std::uint64_t frame, const std::string& text) {
        // Each text is drawn five times, and only its face stands at x 320; the outline copies are
        // at 319 and 321. A text that is not found gives 0, which matches neither 255 nor 128.
        for (const SpriteDraw& t : game.spritesOfFrame(frame))
            if (t.text == text && t.x == 320) return t.colour >> 24;
        return 0u;
    };
    EXPECT_EQ(alphaOf(4, "NPC対戦"), 255u);
    EXPECT_EQ(alphaOf(4, "2P対戦"), 128u);
    EXPECT_EQ(alphaOf(5, "NPC対戦"), 128u);
    EXPECT_EQ(alphaOf(5, "2P対戦"), 255u);
}

// Three texts of five draws each make the 15: four black copies one pixel off diagonally, then the
// white face, which must come last to lie on top. The unselected item carries alpha 0x80 in its
// outline as well as its face.
TEST_F(TitleMenu, DrawsThePictureTheOutlinedItemsAndTheHalfSizeVersion)
{
    runUntil(2);
    std::vector<SpriteDraw> texts;
    bool picture = false;
    for (const SpriteDraw& d : game.spritesOfFrame(0)) {
        if (!d.text.empty()) texts.push_back(d);
        // The picture is recognised as a sprite without text whose source is the full 800 by 600.
        if (d.text.empty() && d.left == 0 && d.top == 0 && d.right == 800 && d.bottom == 600) picture = true;
    }
    EXPECT_TRUE(picture);
    ASSERT_EQ(texts.size(), 15u);
    struct Expected {
        const char* text;
        float x, y, scale;
        std::uint32_t colour;
    };
    const Expected expected[] = {
        {"NPC対戦", 321, 391, 1, 0xFF000000}, {"NPC対戦", 319, 391, 1, 0xFF000000}, {"NPC対戦", 321, 389, 1, 0xFF000000},
        {"NPC対戦", 319, 389, 1, 0xFF000000}, {"NPC対戦", 320, 390, 1, 0xFFFFFFFF}, {"2P対戦", 321, 441, 1, 0x80000000},
        {"2P対戦", 319, 441, 1, 0x80000000},  {"2P対戦", 321, 439, 1, 0x80000000},  {"2P対戦", 319, 439, 1, 0x80000000},
        {"2P対戦", 320, 440, 1, 0x80FFFFFF},  {"Ver 0.41.000", 601, 551, 0.5f, 0xFF000000},
        {"Ver 0.41.000", 599, 551, 0.5f, 0xFF000000}, {"Ver 0.41.000", 601, 549, 0.5f, 0xFF000000},
        {"Ver 0.41.000", 599, 549, 0.5f, 0xFF000000}, {"Ver 0.41.000", 600, 550, 0.5f, 0xFFFFFFFF},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_FLOAT_EQ(texts[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(texts[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(texts[i].scaleX, expected[i].scale);
        EXPECT_EQ(texts[i].colour, expected[i].colour);
    }
}

// The hold from frame 3 to 40 gives one sound and the Up at 45 the other.
TEST_F(TitleMenu, HoldingDownMovesTheCursorOnce)
{
    game.holdKey(DIK_DOWN, 3, 40);
    game.pressKey(DIK_UP, 45);
    runUntil(50);
    EXPECT_EQ(effects(), (std::vector<int>{SE_CURSOR, SE_CURSOR}));
}

// The cursor is on the second item at frame 6, so Up moves it to the first and Down back again,
// with two sounds. Were Down read first, it would be stopped at the end and Up would leave the
// cursor on the first item, with one sound fewer and the other mode chosen.
TEST_F(TitleMenu, UpAndDownInOneFrameMoveUpThenBackDown)
{
    game.pressKey(DIK_DOWN, 3);
    game.pressKey(DIK_UP, 6);
    game.pressKey(DIK_DOWN, 6);
    game.pressKey(P1_START, 9);
    runUntil(11);
    EXPECT_EQ(effects(), (std::vector<int>{SE_CURSOR, SE_CURSOR, SE_CURSOR, SE_CONFIRM}));
    EXPECT_EQ(choice.mode, MODE_TWO_PLAYERS);
}

// Covers START of either player and player 1's melee, on both items. The key comes at frame 5 and
// the window closes after 7, which leaves the select time to appear.
TEST(TitleConfirmation, WritesTheModeAndDrawsNothingThatFrame)
{
    struct Case {
        std::uint8_t key;
        bool secondItem;
        std::int32_t mode;
    };
    for (const Case c : {Case{P1_START, false, MODE_VS_COMPUTER}, Case{P2_START, true, MODE_TWO_PLAYERS},
                         Case{P1_MELEE, true, MODE_TWO_PLAYERS}}) {
        SCOPED_TRACE(int{c.key});
        GameRun run;
        Choice seen;
        run.host.win().onPump([&](std::uint64_t) {
            if (MainInitialize::context == nullptr) return;
            seen.mode = MainInitialize::context->mode;
            seen.nextScene = MainInitialize::context->nextScene;
        });
        if (c.secondItem) run.pressKey(DIK_DOWN, 2);
        run.pressKey(c.key, 5);
        run.closeWindowAfter(7);
        run.run();
        EXPECT_EQ(seen.mode, c.mode);
        EXPECT_EQ(seen.nextScene, SCENE_CHARACTER_SELECT);
        // back() on an empty list is undefined, so the test stops here if nothing was played.
        ASSERT_FALSE(run.effectsPlayed().empty());
        EXPECT_EQ(run.effectsPlayed().back(), SE_CONFIRM);
        // Frames 0..4 were the title's; the confirming frame drew nothing,
        // so the select's first frame is presented as number 5.
        const std::string form = c.mode == MODE_VS_COMPUTER ? "NpcCharacterSelectScene" : "VersusCharacterSelectScene";
        EXPECT_EQ(run.firstFrameOf(form), 5u);
    }
}

// The flag is rewritten at each pump that finds a music stream, so it tells whether the theme was
// still playing and looping at the last of them.
TEST_F(TitleMenu, TitleMusicLoopsFromTheFirstFrame)
{
    bool playing = false;
    game.host.win().onPump([&](std::uint64_t) {
        if (MainInitialize::context == nullptr || MainInitialize::context->music == nullptr) return;
        auto* buffer = plat::fake::FakeDirectSoundSystem::streamBuffer(MainInitialize::context->music->buffer);
        playing = buffer != nullptr && buffer->playing() && buffer->looping();
    });
    runUntil(3);
    EXPECT_TRUE(playing);
}

// Without bindings Down and Enter reach no player, so no effect sounds. Escape does not depend on
// the bindings and still ends the run.
TEST(TitleWithoutBindings, NobodyMovesTheCursorButEscapeQuits)
{
    GameRun::Setup setup;
    setup.keyBindings = false;
    GameRun game(setup);
    game.pressKey(DIK_DOWN, 2);
    game.pressKey(DIK_RETURN, 4);
    game.pressKey(DIK_ESCAPE, 8);
    EXPECT_EQ(game.run(), 0);
    EXPECT_TRUE(game.effectsPlayed().empty());
    // Escape is read at frame 8, which is still drawn.
    EXPECT_EQ(game.host.log().count("Present"), 9u);
}
