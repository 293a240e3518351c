#include <gtest/gtest.h>

#include <algorithm>

#include "default_keys.h"
#include "game_run.h"

using plat::input::DIK_ESCAPE;

namespace {

const PlayerKeys& P1 = PLAYER1_KEYS;
const PlayerKeys& P2 = PLAYER2_KEYS;

bool shows(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

// Title frames are 0.. ; the confirming frame draws nothing, and the select's
// first frame is presented as the next number.
TEST(GameFlow, VsComputerFromTheTitleToNowLoading)
{
    GameRun game;
    game.pressKey(P1.start, 2);          // title: "NPC対戦"
    for (std::uint64_t frame : {4, 6, 8, 10}) game.pressKey(P1.melee, frame);
    // "Now Loading ..." stays on the screen while the battle loads; Escape
    // ends the program in the battle's first frame.
    game.pressKey(DIK_ESCAPE, 11);
    EXPECT_EQ(game.run(), 0);

    EXPECT_EQ(game.firstFrameOf("TitleScene"), 0u);
    EXPECT_EQ(game.firstFrameOf("NpcCharacterSelectScene"), 2u);
    EXPECT_EQ(game.firstFrameOf("BattleScene"), 11u);
    EXPECT_TRUE(shows(game.textsOfFrame(10), "Now Loading ..."));
    EXPECT_EQ(game.moments.back().scene, "BattleScene");
}

TEST(GameFlow, TwoPlayersFromTheTitleToNowLoading)
{
    GameRun game;
    game.pressKey(P1.down, 1);
    game.pressKey(P2.start, 3);          // title: "2P対戦" by player 2
    game.pressKey(P1.melee, 5);
    game.pressKey(P2.shot, 5);
    game.pressKey(P2.melee, 7);          // the stage
    game.pressKey(P1.melee, 9);          // the theme
    game.pressKey(DIK_ESCAPE, 10);
    game.run();
    EXPECT_EQ(game.firstFrameOf("VersusCharacterSelectScene"), 3u);
    EXPECT_TRUE(shows(game.textsOfFrame(9), "Now Loading ..."));
    EXPECT_FALSE(game.everShown("NpcCharacterSelectScene"));
}

TEST(GameFlow, CancellingTheFirstStepReturnsToTheTitleWithItsMusicAgain)
{
    GameRun game;
    game.pressKey(P1.start, 2);
    game.pressKey(P1.left, 4);
    game.pressKey(P1.special, 6);        // back to the title
    game.pressKey(DIK_ESCAPE, 9);
    game.run();
    EXPECT_EQ(game.firstFrameOf("NpcCharacterSelectScene"), 2u);
    std::vector<std::string> order;
    for (const auto& m : game.moments)
        if (!m.scene.empty() && (order.empty() || order.back() != m.scene)) order.push_back(m.scene);
    EXPECT_EQ(order, (std::vector<std::string>{"TitleScene", "NpcCharacterSelectScene", "TitleScene"}));
    // A stream for the title, the select, then the title again.
    EXPECT_EQ(game.host.log().count("CreateSoundBuffer"), 3u);
}
