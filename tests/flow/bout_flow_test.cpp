// Whole bouts from the title: the select's choices, a fight scripted on the
// keys to a knock-out, the result screen and START back to the select.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "app/scene_machine.h"
#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/views/bout_outcome.h"
#include "characters/common/character.h"
#include "platform/input/key_codes.h"
#include "scenes/battle/battle_scene.h"
#include "default_keys.h"
#include "game_run.h"
#include "scene_script.h"
#include "scripted_bout.h"

namespace {

constexpr const char* WIN_PROMPT = "STARTボタンを押してください";
constexpr const char* LOSE_PROMPT = "STARTボタンを押してください）";
constexpr const char* DRAW_TEXT = "引き分け！";
// No scripted fight of these pairings lasts this long.
constexpr int MAX_BOUT_FRAMES = 9000;

BattleScene* currentBattle() { return dynamic_cast<BattleScene*>(theSceneMachine().current); }

std::int32_t lifeOf(const BattleScene& battle, int side) { return battle.characters[side]->actor->status.life; }

constexpr const char* HINT = "(デフォルトの場合はEnterキーです)";

// How many times the text is on the result screen; every line is drawn
// with its outline, and the hint is on it once.
long countOf(const std::vector<std::string>& texts, const std::string& text)
{
    const long hints = std::count(texts.begin(), texts.end(), HINT);
    if (hints == 0) return -1;
    return std::count(texts.begin(), texts.end(), text) / hints;
}

// What one bout showed.
struct BoutSeen {
    std::string pairing;
    int stage = -1;
    bool over = false;
    int boutFrames = 0;
    std::int32_t lives[2] = {};
    std::vector<std::string> resultTexts;
};

// Title, the choices, the bout (fought on the keys, or ended by `endBout`
// at its 30th frame), the result screen read once, START, and Escape from
// the select that follows.
class BoutRun {
public:
    using EndBout = void (*)(BattleScene&);

    BoutRun(const BoutChoice& choice, EndBout endBout = nullptr) : script_(game_), choice_(choice)
    {
        game_.host.setRecording(plat::fake::Recording::countsOnly());
        const char* select = choice.mode == MODE_VS_COMPUTER ? NPC_SELECT : VERSUS_SELECT;
        script_.on(TITLE, [this](int, int framesRun, std::uint64_t frame) {
            if (framesRun == 0) enterTheSelect(script_, choice_, frame);
        });
        script_.on(select, [this](int visit, int framesRun, std::uint64_t frame) {
            if (visit == 1 && framesRun == 0) makeTheChoices(script_, choice_, frame);
            if (visit == 2 && framesRun == 2) script_.press(plat::input::DIK_ESCAPE, frame);
        });
        script_.on(BATTLE, [this, endBout](int, int framesRun, std::uint64_t frame) { battleStep(endBout, framesRun, frame); });
    }

    int run() { return game_.run(4 * MAX_BOUT_FRAMES); }
    const BoutSeen& seen() const { return seen_; }
    const std::vector<std::string>& order() const { return script_.order(); }
    GameRun& game() { return game_; }

private:
    void battleStep(EndBout endBout, int framesRun, std::uint64_t frame)
    {
        BattleScene* battle = currentBattle();
        ASSERT_NE(battle, nullptr);
        // Entering: nothing is built yet.
        if (battle->manager == nullptr) return;
        if (seen_.pairing.empty()) {
            seen_.pairing = pairingOfTheBattle();
            seen_.stage = battle->context->stage;
        }
        const bool over = static_cast<NpcBattleManager*>(battle->manager)->over != 0;
        if (!over) {
            if (framesRun == MAX_BOUT_FRAMES) {
                ADD_FAILURE() << "no knock-out in " << seen_.pairing << " after " << framesRun << " frames";
                script_.press(plat::input::DIK_BACK, frame);
            }
            if (framesRun >= MAX_BOUT_FRAMES) return;
            if (endBout != nullptr && framesRun == 30) endBout(*battle);
            else if (endBout == nullptr) fightOneFrame(script_, choice_.mode, frame);
            return;
        }
        if (resultFrame_ == 0) {
            // The knock-out frame already showed the result screen: keep
            // the next one and read it once it is presented.
            seen_.over = true;
            seen_.boutFrames = framesRun;
            seen_.lives[0] = lifeOf(*battle, 0);
            seen_.lives[1] = lifeOf(*battle, 1);
            resultFrame_ = frame;
            game_.host.setRecording(plat::fake::Recording::frames(frame, frame));
        } else if (frame == resultFrame_ + 1) {
            seen_.resultTexts = game_.textsOfFrame(resultFrame_);
            script_.hold(PLAYER1_KEYS.start, frame, frame + 1);
        }
    }

    GameRun game_;
    SceneScript script_;
    BoutChoice choice_;
    BoutSeen seen_;
    std::uint64_t resultFrame_ = 0;
};

const char* outcomeName(BoutOutcome outcome)
{
    switch (outcome) {
    case BoutOutcome::WON:
        return "player 1 won";
    case BoutOutcome::LOST:
        return "player 2 won";
    case BoutOutcome::DRAW:
        break;
    }
    return "both knocked out";
}

std::string choiceName(const BoutChoice& choice)
{
    return std::string(choice.mode == MODE_VS_COMPUTER ? "VsComputer" : "TwoPlayers") +
           characterName(choice.characters[0]) + "Against" + characterName(choice.characters[1]) + "OnStage" +
           std::to_string(choice.stage);
}

class KnockOutBout : public testing::TestWithParam<BoutChoice> {};

// The fight is the keys' own: the lives fall by hits until one is gone, the
// result screen tells each side how it went, and START leads to the select.
TEST_P(KnockOutBout, IsFoughtToAKnockOutAndTheResultLeadsBackToTheSelect)
{
    const BoutChoice& choice = GetParam();
    BoutRun bout(choice);
    EXPECT_EQ(bout.run(), 0);

    const BoutSeen& seen = bout.seen();
    EXPECT_EQ(seen.pairing, characterName(choice.characters[0]) + "-" + characterName(choice.characters[1]));
    EXPECT_EQ(seen.stage, choice.stage);
    const char* select = choice.mode == MODE_VS_COMPUTER ? NPC_SELECT : VERSUS_SELECT;
    EXPECT_EQ(bout.order(), (std::vector<std::string>{TITLE, select, BATTLE, select}));
    ASSERT_TRUE(seen.over);
    ASSERT_TRUE(seen.lives[0] <= 0 || seen.lives[1] <= 0) << "lives " << seen.lives[0] << " " << seen.lives[1];
    const BoutOutcome outcome = boutOutcome(seen.lives[0], seen.lives[1]);
    std::printf("%s: %s after %d frames, lives %d and %d\n", choiceName(choice).c_str(), outcomeName(outcome),
                seen.boutFrames, seen.lives[0], seen.lives[1]);

    // Player 1's prompt (the draw's is the winner's), and in the split
    // screen the hint under the other half.
    const std::vector<std::string>& texts = seen.resultTexts;
    const long halves = choice.mode == MODE_VS_COMPUTER ? 1 : 2;
    EXPECT_EQ(countOf(texts, outcome == BoutOutcome::LOST ? LOSE_PROMPT : WIN_PROMPT), 1) << testing::PrintToString(texts);
    EXPECT_EQ(countOf(texts, outcome == BoutOutcome::LOST ? WIN_PROMPT : LOSE_PROMPT), 0);
    EXPECT_EQ(countOf(texts, DRAW_TEXT), outcome == BoutOutcome::DRAW ? halves : 0);
    EXPECT_EQ(bout.game().host.log().count("Sleep"), 1u);
}

std::vector<BoutChoice> everyPairingAgainstTheComputer()
{
    std::vector<BoutChoice> choices;
    for (std::int32_t one = 0; one < 4; ++one)
        for (std::int32_t other = 0; other < 4; ++other) {
            const std::int32_t n = static_cast<std::int32_t>(choices.size());
            choices.push_back({MODE_VS_COMPUTER, {one, other}, {n % 2, 0}, n % 4, (n / 4) % 4});
        }
    return choices;
}

INSTANTIATE_TEST_SUITE_P(EveryPairingAgainstTheComputer, KnockOutBout, testing::ValuesIn(everyPairingAgainstTheComputer()),
                         [](const auto& info) { return choiceName(info.param); });

INSTANTIATE_TEST_SUITE_P(TwoPlayers, KnockOutBout,
                         testing::Values(BoutChoice{MODE_TWO_PLAYERS, {1, 1}, {0, 1}, 0, 1},
                                         BoutChoice{MODE_TWO_PLAYERS, {3, 1}, {1, 0}, 1, 2},
                                         BoutChoice{MODE_TWO_PLAYERS, {0, 2}, {0, 0}, 2, 3},
                                         BoutChoice{MODE_TWO_PLAYERS, {2, 3}, {1, 1}, 3, 0}),
                         [](const auto& info) { return choiceName(info.param); });

void bothLivesGoneInOneStep(BattleScene& battle)
{
    for (int side = 0; side < 2; ++side) battle.characters[side]->actor->status.life = 0;
}

// Both knocked out in the same step: the draw screen, once in one view and
// in each half of the split screen, and START still leads back.
TEST(DrawnBout, ShowsTheDrawScreenInOneViewAndInBothHalves)
{
    struct Case {
        std::int32_t mode;
        long drawTexts;
    };
    for (const Case& c : {Case{MODE_VS_COMPUTER, 1}, Case{MODE_TWO_PLAYERS, 2}}) {
        SCOPED_TRACE(c.mode);
        BoutRun bout(BoutChoice{c.mode, {0, 1}, {0, 0}, 2, 0}, bothLivesGoneInOneStep);
        EXPECT_EQ(bout.run(), 0);
        ASSERT_TRUE(bout.seen().over);
        const std::vector<std::string>& texts = bout.seen().resultTexts;
        EXPECT_EQ(countOf(texts, DRAW_TEXT), c.drawTexts) << testing::PrintToString(texts);
        EXPECT_EQ(countOf(texts, LOSE_PROMPT), 0);
        EXPECT_EQ(countOf(texts, WIN_PROMPT), 1);
        EXPECT_EQ(bout.order().back(), c.mode == MODE_VS_COMPUTER ? NPC_SELECT : VERSUS_SELECT);
    }
}

}  // namespace
