#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_machine.h"
#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "characters/common/character.h"
#include "scenes/battle/battle_scene.h"
#include "default_keys.h"
#include "game_run.h"
#include "scene_script.h"
#include "scripted_bout.h"

using plat::input::DIK_BACK;
using plat::input::DIK_ESCAPE;

namespace {

const PlayerKeys& P1 = PLAYER1_KEYS;
const PlayerKeys& P2 = PLAYER2_KEYS;

// Through the vs-computer select with player 1's confirmations: character,
// opponent, stage, theme.
void chooseAgainstTheComputer(SceneScript& script, int framesRun, std::uint64_t frame)
{
    if (framesRun == 0)
        for (std::uint64_t n = 1; n <= 4; ++n) script.press(P1.melee, frame + 2 * n);
}

// "NPC対戦" on the title, the select into a bout, and Escape once the select
// is back after it.
void intoABoutAndOutFromTheNextSelect(SceneScript& script)
{
    script.on(TITLE, [&script](int, int framesRun, std::uint64_t frame) {
        if (framesRun == 0) script.press(P1.start, frame + 2);
    });
    script.on(NPC_SELECT, [&script](int visit, int framesRun, std::uint64_t frame) {
        if (visit == 1) chooseAgainstTheComputer(script, framesRun, frame);
        if (visit == 2 && framesRun == 2) script.press(DIK_ESCAPE, frame);
    });
}

}  // namespace

// Title, select, a bout against the computer left with Backspace, the
// select again from the stored choices, Escape.
TEST(BattleFlow, VsComputerBattleLeftWithBackspaceReturnsToTheSelect)
{
    GameRun game;
    SceneScript script(game);
    intoABoutAndOutFromTheNextSelect(script);
    bool kestaAgainstKesta = false;
    bool running = false;
    script.on(BATTLE, [&](int, int framesRun, std::uint64_t frame) {
        if (framesRun != 30) return;
        script.press(DIK_BACK, frame);
        const auto* battle = dynamic_cast<const BattleScene*>(theSceneMachine().current);
        ASSERT_NE(battle, nullptr);
        running = battle->manager != nullptr;
        kestaAgainstKesta = pairingOfTheBattle() == "Kesta-Kesta";
    });
    EXPECT_EQ(game.run(), 0);

    EXPECT_EQ(script.order(), (std::vector<std::string>{TITLE, NPC_SELECT, BATTLE, NPC_SELECT}));
    EXPECT_TRUE(running);
    EXPECT_TRUE(kestaAgainstKesta);
    // One 180 ms pause, when the bout was left.
    const auto sleeps = game.host.log().named("Sleep");
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(sleeps[0].args[0]), 180);
    // A stream for the title, the select, the battle and the select again:
    // the battle's theme played on until the select replaced it.
    EXPECT_EQ(game.host.log().count("CreateSoundBuffer"), 4u);
}

// Fiuna for player 1 and Dorvia for player 2, each with their own character.
TEST(BattleFlow, TwoPlayerBattleLeftWithBackspaceReturnsToTheirSelect)
{
    GameRun game;
    SceneScript script(game);
    script.on(TITLE, [&](int, int framesRun, std::uint64_t frame) {
        if (framesRun != 0) return;
        script.press(P1.down, frame + 1);
        script.press(P2.start, frame + 3);
    });
    script.on(VERSUS_SELECT, [&](int visit, int framesRun, std::uint64_t frame) {
        if (visit == 2 && framesRun == 2) script.press(DIK_ESCAPE, frame);
        if (visit != 1 || framesRun != 0) return;
        script.press(P1.right, frame + 2);  // Fiuna
        script.press(P2.left, frame + 2);   // Dorvia
        script.press(P1.melee, frame + 4);
        script.press(P2.shot, frame + 4);
        script.press(P2.melee, frame + 6);  // the stage
        script.press(P1.melee, frame + 8);  // the theme
    });
    bool fiunaAgainstDorvia = false;
    script.on(BATTLE, [&](int, int framesRun, std::uint64_t frame) {
        if (framesRun != 20) return;
        script.press(DIK_BACK, frame);
        const auto* battle = dynamic_cast<const BattleScene*>(theSceneMachine().current);
        ASSERT_NE(battle, nullptr);
        fiunaAgainstDorvia = battle->manager != nullptr && pairingOfTheBattle() == "Fiuna-Dorvia";
    });
    EXPECT_EQ(game.run(), 0);

    EXPECT_EQ(script.order(), (std::vector<std::string>{TITLE, VERSUS_SELECT, BATTLE, VERSUS_SELECT}));
    EXPECT_TRUE(fiunaAgainstDorvia);
    EXPECT_EQ(game.host.log().count("Sleep"), 1u);
}

// The computer knocked out (its life taken away at once), the result
// screen confirmed with START: back to the select after the pause.
TEST(BattleFlow, StartOnTheResultScreenReturnsToTheSelect)
{
    GameRun game;
    SceneScript script(game);
    intoABoutAndOutFromTheNextSelect(script);
    bool over = false;
    script.on(BATTLE, [&](int, int framesRun, std::uint64_t frame) {
        auto* battle = dynamic_cast<BattleScene*>(theSceneMachine().current);
        ASSERT_NE(battle, nullptr);
        if (framesRun == 10) battle->characters[1]->actor->status.life = 0;
        if (framesRun == 20) {
            over = dynamic_cast<NpcBattleManager*>(battle->manager)->over != 0;
            // The result screen reads its keys after it has presented.
            script.hold(P1.start, frame, frame + 1);
        }
    });
    EXPECT_EQ(game.run(), 0);

    EXPECT_TRUE(over);
    EXPECT_EQ(script.order(), (std::vector<std::string>{TITLE, NPC_SELECT, BATTLE, NPC_SELECT}));
    EXPECT_EQ(game.host.log().count("Sleep"), 1u);
}

// Each battle builds its characters, pools and lists again and frees them
// when it leaves; the sanitizer's leak check runs at the end of the process.
// The second select turns to Wenyo against Fiuna, and the third starts from
// that stored choice.
TEST(BattleFlow, ThreeBattlesInARowThenEscapeFromTheLast)
{
    GameRun game;
    SceneScript script(game);
    std::vector<std::string> pairs;
    script.on(TITLE, [&](int, int framesRun, std::uint64_t frame) {
        if (framesRun == 0) script.press(P1.start, frame + 2);
    });
    script.on(NPC_SELECT, [&](int visit, int framesRun, std::uint64_t frame) {
        if (visit != 2) return chooseAgainstTheComputer(script, framesRun, frame);
        if (framesRun != 0) return;
        script.press(P1.left, frame + 2);
        script.press(P1.left, frame + 4);   // Wenyo
        script.press(P1.melee, frame + 6);
        script.press(P1.right, frame + 8);  // Fiuna against her
        for (std::uint64_t n : {10, 12, 14}) script.press(P1.melee, frame + n);
    });
    script.on(BATTLE, [&](int visit, int framesRun, std::uint64_t frame) {
        if (framesRun != 10) return;
        const auto* battle = dynamic_cast<const BattleScene*>(theSceneMachine().current);
        ASSERT_NE(battle, nullptr);
        pairs.push_back(pairingOfTheBattle());
        script.press(visit == 3 ? DIK_ESCAPE : DIK_BACK, frame);
    });
    EXPECT_EQ(game.run(), 0);

    EXPECT_EQ(pairs, (std::vector<std::string>{"Kesta-Kesta", "Wenyo-Fiuna", "Wenyo-Fiuna"}));
    EXPECT_EQ(script.order(), (std::vector<std::string>{TITLE, NPC_SELECT, BATTLE, NPC_SELECT, BATTLE, NPC_SELECT,
                                                        BATTLE}));
    EXPECT_EQ(game.host.log().count("Sleep"), 2u);
}
