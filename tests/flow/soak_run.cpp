#include "soak_run.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "app/game_context.h"
#include "app/scene.h"
#include "app/scene_machine.h"
#include "battle/manager/npc_battle_manager.h"
#include "default_keys.h"
#include "media/sound/music_stream.h"
#include "platform/fake/fake_dsound.h"
#include "platform/input/key_codes.h"
#include "scenes/battle/battle_scene.h"
#include "soak_heap.h"

namespace {

constexpr std::uint64_t FRAMES_PER_MINUTE = 60 * 60;
// No scripted fight lasts this long; one that does is ended on Backspace.
constexpr int MAX_BOUT_FRAMES = 9000;
// The Backspace-ended bouts end at this battle frame.
constexpr int BACKSPACE_FRAME = 30;
// The music's play cursor moves to the other half this often.
constexpr std::uint64_t CURSOR_FRAMES = 15;

BattleScene* currentBattle() { return dynamic_cast<BattleScene*>(theSceneMachine().current); }

const char* modeName(std::int32_t mode) { return mode == MODE_VS_COMPUTER ? "vs computer" : "two players"; }

// The fake buffer of the music now playing; null when there is none.
plat::fake::FakeStreamBuffer* musicBuffer()
{
    const GameContext* context = theSceneMachine().context;
    if (context == nullptr || context->music == nullptr) return nullptr;
    return plat::fake::FakeDirectSoundSystem::streamBuffer(context->music->buffer);
}

// Halves the refill thread rewrote in the music now playing, past the fill
// at its opening.
int musicRefills()
{
    const plat::fake::FakeStreamBuffer* buffer = musicBuffer();
    return buffer == nullptr || buffer->unlocks() == 0 ? 0 : static_cast<int>(buffer->unlocks() - 1);
}

// The choices of bout n: the pairings, colours, stages and themes in turn.
BoutChoice soakChoice(int n, std::int32_t mode)
{
    BoutChoice choice;
    choice.mode = mode;
    // Sixteen bouts make every pairing; the stages go round in each form
    // (the form changes every second bout) out of step with the pairings.
    choice.characters[0] = n % 4;
    choice.characters[1] = (n + n / 4) % 4;
    choice.colours[0] = (n / 2) % 2;
    choice.colours[1] = choice.characters[0] == choice.characters[1] ? 1 - choice.colours[0] : ((n + 1) / 2) % 2;
    choice.stage = (n + n / 2) % 4;
    choice.theme = (n / 3) % 4;
    return choice;
}

}  // namespace

SoakRun::SoakRun(const SoakPlan& plan) : plan_(plan), script_(game_)
{
    // Only the counts: a run of any length keeps a flat log.
    game_.host.setRecording(plat::fake::Recording::countsOnly());
    script_.on(TITLE, [this](int, int, std::uint64_t frame) { onTitle(frame); });
    for (const char* select : {NPC_SELECT, VERSUS_SELECT})
        script_.on(select, [this](int, int, std::uint64_t frame) { onSelect(frame); });
    script_.on(BATTLE, [this](int, int framesRun, std::uint64_t frame) { onBattle(framesRun, frame); });
    game_.host.win().onPump([this](std::uint64_t) { moveMusicCursor(game_.host.clock().presents()); });
}

int SoakRun::run()
{
    const auto budget = static_cast<std::uint64_t>(plan_.minutes * FRAMES_PER_MINUTE);
    // Room for the last bout, which may start just before the time is up.
    return game_.run(2 * budget + 4 * MAX_BOUT_FRAMES);
}

bool SoakRun::firstRunningPass()
{
    const std::size_t visits = script_.order().size();
    if (visits == visitsHandled_ || theSceneMachine().state != SCENE_STATE_RUN) return false;
    visitsHandled_ = visits;
    return true;
}

bool SoakRun::timeIsUp()
{
    return frames() >= static_cast<std::uint64_t>(plan_.minutes * FRAMES_PER_MINUTE) &&
           bouts_.size() >= static_cast<std::size_t>(plan_.bouts);
}

void SoakRun::onTitle(std::uint64_t frame)
{
    if (!firstRunningPass()) return;
    BoutChoice form;
    form.mode = titleVisits_ % 2 == 0 ? MODE_VS_COMPUTER : MODE_TWO_PLAYERS;
    ++titleVisits_;
    boutsThisVisit_ = 0;
    enterTheSelect(script_, form, frame);
}

void SoakRun::onSelect(std::uint64_t frame)
{
    if (!firstRunningPass()) return;
    const std::vector<std::string>& order = script_.order();
    const bool afterBattle = order.size() >= 2 && order[order.size() - 2] == BATTLE;
    if (afterBattle) measureHeap();
    if (afterBattle && timeIsUp()) {
        script_.press(plat::input::DIK_ESCAPE, frame + 2);
        return;
    }
    if (boutsThisVisit_ == plan_.boutsPerVisit) {
        // Cancelled at the first step, the select goes back to the title.
        script_.press(PLAYER1_KEYS.special, frame + 2);
        return;
    }
    const BoutChoice shown = whatTheSelectShows();
    SoakBout bout;
    const int n = static_cast<int>(bouts_.size());
    bout.choice = soakChoice(n, shown.mode);
    bout.knockOut = n % plan_.knockOutEvery == plan_.knockOutEvery - 1;
    bouts_.push_back(bout);
    ++boutsThisVisit_;
    makeTheChoices(script_, bout.choice, frame, shown);
}

void SoakRun::onBattle(int framesRun, std::uint64_t frame)
{
    BattleScene* battle = currentBattle();
    if (battle == nullptr || bouts_.empty()) return;
    SoakBout& bout = bouts_.back();
    if (firstRunningPass()) {
        startPressed_ = false;
        backspacePressed_ = false;
        const GameContext& context = *battle->context;
        bout.pairing = pairingOfTheBattle();
        bout.given = BoutChoice{context.mode,
                                {context.characters[0], context.characters[1]},
                                {context.variants[0], context.variants[1]},
                                context.stage,
                                context.battleMusic};
    }
    if (battle->manager == nullptr || startPressed_ || backspacePressed_) return;

    if (static_cast<NpcBattleManager*>(battle->manager)->over != 0) {
        // The result screen: START leads back to the select.
        bout.frames = framesRun;
        bout.knockedOut = true;
        bout.musicRefills = musicRefills();
        script_.hold(PLAYER1_KEYS.start, frame + 1, frame + 2);
        startPressed_ = true;
        return;
    }
    const bool fight = bout.knockOut && framesRun < MAX_BOUT_FRAMES;
    if (bout.knockOut && !fight) ADD_FAILURE() << "no knock-out in " << bout.pairing << " after " << framesRun << " frames";
    if (fight) {
        fightOneFrame(script_, bout.choice.mode, frame);
    } else if (framesRun >= BACKSPACE_FRAME) {
        bout.frames = framesRun;
        bout.musicRefills = musicRefills();
        script_.hold(plat::input::DIK_BACK, frame, frame + 2);
        backspacePressed_ = true;
    }
}

void SoakRun::measureHeap()
{
    // What the test's own records hold is let go first: only the game's
    // heap is left to compare.
    game_.moments.clear();
    game_.moments.shrink_to_fit();
    game_.host.gfx().clearRecords();
    SoakBout& bout = bouts_.back();
    bout.heapAfter = heapInUse();

    const BoutChoice& c = bout.choice;
    std::printf("bout %3zu at %6.2f min: %-11s %s(%d)-%s(%d) stage %d theme %d: %s after %4d frames, %d music "
                "refills; heap %zu\n",
                bouts_.size(), static_cast<double>(frames()) / FRAMES_PER_MINUTE, modeName(c.mode),
                characterName(c.characters[0]).c_str(), c.colours[0], characterName(c.characters[1]).c_str(),
                c.colours[1], c.stage, c.theme, bout.knockedOut ? "knock-out" : "Backspace", bout.frames,
                bout.musicRefills, bout.heapAfter);
    std::fflush(stdout);
}

void SoakRun::moveMusicCursor(std::uint64_t frame)
{
    if (frame == cursorFrame_ || frame % CURSOR_FRAMES != 0) return;
    cursorFrame_ = frame;
    plat::fake::FakeStreamBuffer* buffer = musicBuffer();
    if (buffer == nullptr) return;
    // Into the other half: the refill thread rewrites the half just left.
    const bool secondHalf = (frame / CURSOR_FRAMES) % 2 != 0;
    buffer->setPlayCursor(secondHalf ? buffer->size() / 2 + 4 : 0);
}
