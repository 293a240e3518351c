/*
 * Plays a battle scene through enter, frame and leave on a fake host, then checks what the scene
 * built, what it told the platform and which scene comes next. A test first fills in the shared
 * game context, because enter reads the mode, stage, characters and theme from it, and then
 * inspects the scene's public members or the host's call log. Clearing the log just before a step
 * limits the later counts to that step. Characters come from a test builder that records its
 * arguments in builtCharacters. Tests that go through a table of cases make a fresh scene for each
 * row over the same context.
 */
#include "scenes/battle/battle_scene.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/game_context.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "battle/manager/versus_battle_manager.h"
#include "data_tree_copy.h"
#include "failing_allocation.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/graphics_device.h"
#include "media/graphics/model_instance.h"
#include "media/input/key_binding.h"
#include "media/sound/music_stream.h"
#include "platform/fake/fake_dsound.h"
#include "platform/fake/temp_dir.h"
#include "platform/fs/path_lookup.h"
#include "platform/gfx/render_states.h"
#include "platform/input/key_codes.h"
#include "scenes/music_probe.h"
#include "scenes/scene_harness.h"
#include "test_roster.h"

using plat::input::DIK_BACK;

namespace {

// The argument must really hold a std::int64_t: std::get throws std::bad_variant_access for
// another type.
std::int64_t intArg(const plat::fake::Call& call, int i) { return std::get<std::int64_t>(call.args[i]); }

// Looks through the stream to the fake buffer beneath it, so the answer is what the sound system
// was told and not what the stream believes. A missing stream or a missing buffer counts as not
// playing.
bool streamPlaysLooping(const MusicStream* music)
{
    if (music == nullptr) return false;
    auto* buffer = plat::fake::FakeDirectSoundSystem::streamBuffer(music->buffer);
    return buffer != nullptr && buffer->playing() && buffer->looping();
}

// A bout whose result screen has just been confirmed.
class ConfirmedBout : public BattleManager {
public:
    int update() override { return 0; }
    int checkKo() override { return 0; }
    int readInput() override { return 0; }
    int draw() override { return 0; }
    // The 1 is what the scene takes as a finished bout: its own frame then answers
    // SCENE_STATE_LEAVE. The zeros above report nothing.
    int frame() override { return 1; }
};

class BattleSceneTest : public ::testing::Test {
protected:
    // The builder's records live outside the fixture, so they are reset here or one test would see
    // the characters of the one before. An unsetCharacterCall of -1 matches no call, so each
    // character gets its fighter.
    BattleSceneTest()
    {
        builtCharacters.clear();
        unsetCharacterCall = -1;
    }

    GameContext& context() { return harness.context(); }
    int enter() { return scene.enter(&context()); }
    // One frame with Backspace held, or not.
    int frame(bool backspace = false)
    {
        // The press is scripted for the frame number about to run, so it has to be made before
        // scene.frame() polls the keyboard.
        if (backspace) harness.press(DIK_BACK, harness.frames());
        return scene.frame();
    }
    plat::fake::CallLog& log() { return harness.host.log(); }
    // Counts the sound buffers released since the log was last cleared.
    std::size_t buffersReleased()
    {
        std::size_t n = 0;
        // Release is logged for other objects too, so the second argument must name a Buffer. The
        // size check and get_if come first because reading a missing argument or one of another
        // type would fail; each call then adds 0 or 1.
        for (const auto& call : log().named("Release"))
            n += call.args.size() > 1 && std::get_if<std::string>(&call.args[1]) != nullptr &&
                 std::get<std::string>(call.args[1]) == "Buffer";
        return n;
    }

    // The harness is declared before the scene so that it is destroyed after it: the scene's
    // destruction leaves once more and still needs the context and the host.
    SceneHarness harness;
    BattleScene scene{buildTestCharacter};
};

}  // namespace

TEST_F(BattleSceneTest, EachPlayersCharacterIsSetUpWithItsOwnSideOfTheBattle)
{
    // The two players differ in character and in colour, so a set-up that swapped the sides or
    // used one player's values twice would show.
    context().characters[0] = CHARACTER_FIUNA;
    context().characters[1] = CHARACTER_KESTA;
    context().variants[0] = COLOUR_ANOTHER;
    context().variants[1] = COLOUR_NORMAL;
    ASSERT_EQ(enter(), SCENE_STATE_RUN);

    ASSERT_EQ(builtCharacters.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const BuiltCharacter& built = builtCharacters[p];
        EXPECT_EQ(built.id, context().characters[p]);
        EXPECT_EQ(built.args.colourVariant, context().variants[p]);
        EXPECT_EQ(built.args.device, context().device);
        EXPECT_EQ(built.args.drawList, context().drawList);
        EXPECT_EQ(built.args.camera, context().camera);
        EXPECT_EQ(built.args.keyBinding, context().bindings[p]);
        EXPECT_EQ(built.args.ownerPose, &scene.poses[p]);
        // 1 - p is the other side: player 0 aims at pose 1 and player 1 at pose 0.
        EXPECT_EQ(built.args.targetPose, &scene.poses[1 - p]);
        // The builder receives the address of the scene's slot, not a list, and fills that slot in
        // during the set-up.
        EXPECT_EQ(built.args.bulletManagerOut, &scene.bulletManagers[p]);
        EXPECT_EQ(built.args.barragemanagerOut, &scene.barragemanagers[p]);
        ASSERT_NE(scene.characters[p], nullptr);
        ASSERT_NE(scene.characters[p]->actor, nullptr);
        // The lists the set-up handed out are the scene's now.
        EXPECT_NE(scene.bulletManagers[p], nullptr);
        EXPECT_NE(scene.barragemanagers[p], nullptr);
    }
    EXPECT_NE(scene.stage, nullptr);
    // The manager made each fighter the other's opponent.
    EXPECT_EQ(scene.characters[0]->actor->opponent, scene.characters[1]->actor.get());
    EXPECT_EQ(scene.characters[1]->actor->opponent, scene.characters[0]->actor.get());
}

TEST_F(BattleSceneTest, TheSameCharacterTwiceIsTwoIndependentCharacters)
{
    // With equal ids a shared actor or bullet pool would go unnoticed by the test above, so here
    // the addresses themselves are compared.
    context().characters[0] = context().characters[1] = CHARACTER_KESTA;
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    ASSERT_NE(scene.characters[0], nullptr);
    ASSERT_NE(scene.characters[1], nullptr);
    EXPECT_NE(scene.characters[0], scene.characters[1]);
    EXPECT_NE(scene.characters[0]->actor.get(), scene.characters[1]->actor.get());
    EXPECT_NE(scene.characters[0]->bulletPools.items, scene.characters[1]->bulletPools.items);
    EXPECT_NE(scene.bulletManagers[0], scene.bulletManagers[1]);
    EXPECT_NE(scene.barragemanagers[0], scene.barragemanagers[1]);
}

TEST_F(BattleSceneTest, TheModeChoosesTheManager)
{
    struct Case {
        std::int32_t mode;
        bool versus;
    };
    for (const Case c : {Case{MODE_VS_COMPUTER, false}, Case{MODE_TWO_PLAYERS, true}}) {
        SCOPED_TRACE(c.mode);
        BattleScene battle(buildTestCharacter);
        context().mode = c.mode;
        ASSERT_EQ(battle.enter(&context()), SCENE_STATE_RUN);
        // This cast has to succeed in both modes, because the versus manager is an
        // NpcBattleManager as well. Only the second cast tells the two apart.
        auto* manager = dynamic_cast<NpcBattleManager*>(battle.manager);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(dynamic_cast<VersusBattleManager*>(battle.manager) != nullptr, c.versus);
        // Set up over the scene's own pieces.
        EXPECT_EQ(manager->poses, battle.poses);
        EXPECT_EQ(manager->stage, battle.stage);
        EXPECT_EQ(manager->bulletManagers, battle.bulletManagers);
        EXPECT_EQ(manager->barragemanagers, battle.barragemanagers);
        EXPECT_EQ(manager->fighters[0], battle.characters[0]->actor.get());
        EXPECT_EQ(manager->fighters[1], battle.characters[1]->actor.get());
        EXPECT_NE(manager->dividerTexture, nullptr);
        battle.leave();
    }
}

TEST_F(BattleSceneTest, EachStageGetsItsLinearFog)
{
    using namespace plat::gfx;
    struct Case {
        std::int32_t stage;
        std::int64_t colour;  // alpha byte 0
        float start, end;
    };
    // The library's near dark red, the landscapes' far fogs.
    const Case cases[] = {
        {STAGE_LIBRARY, 0x090000, 0.0f, 300.0f},
        {STAGE_SUMMER, 0xFFFFFF, 100.0f, 3000.0f},
        {STAGE_AUTUMN, 0xFF0000, 150.0f, 3000.0f},
        {STAGE_WINTER, 0xFFFFFF, 200.0f, 3000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        BattleScene battle(buildTestCharacter);
        context().stage = c.stage;
        // Drops the states set by the previous stage, so the list below holds this enter's calls
        // alone.
        log().clear();
        ASSERT_EQ(battle.enter(&context()), SCENE_STATE_RUN);
        std::vector<std::pair<std::int64_t, std::int64_t>> fog;
        for (const auto& call : log().named("SetRenderState")) {
            const std::int64_t state = intArg(call, 0);
            // Other render states are skipped, but the fog ones keep their order and their
            // repeats, so setting one twice or in another order fails the comparison.
            if (state == D3DRS_FOGCOLOR || state == D3DRS_FOGSTART || state == D3DRS_FOGEND ||
                state == D3DRS_FOGVERTEXMODE || state == D3DRS_FOGENABLE)
                fog.emplace_back(state, intArg(call, 1));
        }
        // Render states are passed as integers, so the float distances are compared by their bit
        // patterns: 300.0f is logged as 0x43960000, not as 300.
        const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
            {D3DRS_FOGCOLOR, c.colour},
            {D3DRS_FOGSTART, floatBits(c.start)},
            {D3DRS_FOGEND, floatBits(c.end)},
            {D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR},
            {D3DRS_FOGENABLE, 1},
        };
        EXPECT_EQ(fog, expected);
        battle.leave();
    }
}

TEST_F(BattleSceneTest, TheChosenThemeReplacesTheMusicAndLoops)
{
    plat::win::Window* window = context().device->window;
    // The expected opening is read from the file beforehand, to be compared with what the stream
    // really plays.
    const std::vector<std::uint8_t> theme = musicOpeningOf(window, ".\\material\\sound\\dorvia.ogg");
    ASSERT_FALSE(theme.empty());
    context().music = new MusicStream;
    ASSERT_EQ(context().music->open(window, ".\\material\\sound\\title.ogg", 0.02), 0);
    context().music->play();
    // Title and theme must open differently, or finding the theme later would not prove that the
    // music changed.
    ASSERT_NE(musicPlayedBy(context().music), theme);
    log().clear();

    context().battleMusic = CHARACTER_DORVIA;
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    EXPECT_EQ(musicPlayedBy(context().music), theme);
    EXPECT_TRUE(streamPlaysLooping(context().music));
    // The title's stream stopped and went: one buffer released, the old one.
    EXPECT_EQ(buffersReleased(), 1u);

    // Leaving does not stop the theme: it plays on into the select.
    MusicStream* playing = context().music;
    scene.leave();
    // The same stream object remains: the music belongs to the context and outlasts the scene.
    EXPECT_EQ(context().music, playing);
    EXPECT_TRUE(streamPlaysLooping(playing));
    EXPECT_EQ(musicPlayedBy(playing), theme);
}

TEST_F(BattleSceneTest, AThemeNumberOutsideTheFourKeepsTheMusicThatPlays)
{
    // Themes are counted from 0, so 4 is the first number past the last one.
    context().battleMusic = 4;
    MusicStream* before = context().music;
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    EXPECT_EQ(context().music, before);
}

TEST_F(BattleSceneTest, AThemeThatCannotBeOpenedLeavesTheBattleSilent)
{
    plat::fake::TempDir folder;
    linkDataTreeWithout("material", folder.path(), {"sound/wenyo.ogg"});
    // The working folder belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const std::string dataFolder = plat::fs::currentDirectory();
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
    context().battleMusic = CHARACTER_WENYO;
    EXPECT_EQ(enter(), SCENE_STATE_RUN);
    // A stream object is still there, it just has nothing to play; the frame below shows that the
    // bout runs on without music.
    ASSERT_NE(context().music, nullptr);
    EXPECT_FALSE(streamPlaysLooping(context().music));
    EXPECT_EQ(log().count("Play"), 0u);
    EXPECT_EQ(frame(), SCENE_STATE_RUN);
    scene.leave();
    ASSERT_EQ(chdir(dataFolder.c_str()), 0);
}

TEST_F(BattleSceneTest, AFrameRunsTheBoutAndStays)
{
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    EXPECT_EQ(frame(), SCENE_STATE_RUN);
    // The first step wrote both poses: 40 units apart, face to face.
    EXPECT_EQ(scene.poses[0].z, 20.0f);
    EXPECT_EQ(scene.poses[0].facing, 0.0f);
    EXPECT_EQ(scene.poses[1].z, -20.0f);
    EXPECT_EQ(scene.poses[1].facing, -180.0f);
    // The pause belongs to leaving, so a frame that stays must not sleep.
    EXPECT_EQ(log().count("Sleep"), 0u);
}

TEST_F(BattleSceneTest, BackspaceLeavesForTheSelectAfterThatFrameAndAPause)
{
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    ASSERT_EQ(frame(), SCENE_STATE_RUN);
    // Set to something other than the select, so that the value checked below can only come from
    // the frame.
    context().nextScene = SCENE_BATTLE;
    log().clear();
    EXPECT_EQ(frame(true), SCENE_STATE_LEAVE);
    EXPECT_EQ(context().nextScene, SCENE_CHARACTER_SELECT);
    const auto sleeps = log().named("Sleep");
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(intArg(sleeps[0], 0), 180);
    // The frame's own poll, and whatever it presented, came first.
    const std::vector<std::string> names = log().names();
    const auto sleep = std::find(names.begin(), names.end(), "Sleep");
    // Searching only up to the Sleep proves the order: the keyboard was polled before the pause,
    // and the next check finds no Present after it.
    EXPECT_NE(std::find(names.begin(), sleep, "GetDeviceState"), sleep);
    EXPECT_EQ(std::find(sleep, names.end(), "Present"), names.end());
}

TEST_F(BattleSceneTest, AConfirmedResultScreenLeavesForTheSelectAfterAPause)
{
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    // The scene owns its manager and frees it on leaving. The real one must therefore be deleted
    // here, and its replacement must come from new.
    delete scene.manager;
    scene.manager = new ConfirmedBout;
    log().clear();
    EXPECT_EQ(frame(), SCENE_STATE_LEAVE);
    EXPECT_EQ(context().nextScene, SCENE_CHARACTER_SELECT);
    ASSERT_EQ(log().named("Sleep").size(), 1u);
    EXPECT_EQ(intArg(log().named("Sleep")[0], 0), 180);
}

TEST_F(BattleSceneTest, PlayerOnesBindingWithoutAKeyboardNeverHoldsBackspace)
{
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    KeyBinding& binding = *context().bindings[0];
    Keyboard* keyboard = binding.keyboard;
    // Taken away only after enter, so the scene is built normally and just the frame meets a
    // binding without a keyboard. Backspace is pressed all the same, to show that it goes unread.
    binding.keyboard = nullptr;
    harness.press(DIK_BACK, harness.frames());
    const int result = scene.frame();
    // Put back before the result is checked, so that the tear-down finds the binding as it was.
    binding.keyboard = keyboard;
    EXPECT_EQ(result, SCENE_STATE_RUN);
}

// What the bout cannot run without sends the scene back to the select on its
// first frame, before anything is drawn, and the leave frees what was built.
TEST_F(BattleSceneTest, ABoutWithoutBothFightersOrAStageGoesBackToTheSelect)
{
    struct Case {
        const char* what;
        std::int32_t characters[2];
        std::int32_t stage;
        std::int32_t mode;
        // Counts the builder's calls from 0, so 1 leaves player 2 without a fighter and -1 leaves
        // both players whole.
        int unsetCall;
    };
    const Case cases[] = {
        {"player 1's id", {7, CHARACTER_KESTA}, STAGE_LIBRARY, MODE_VS_COMPUTER, -1},
        {"player 2's id", {CHARACTER_KESTA, -1}, STAGE_SUMMER, MODE_TWO_PLAYERS, -1},
        {"the stage id", {CHARACTER_KESTA, CHARACTER_FIUNA}, 4, MODE_VS_COMPUTER, -1},
        {"player 2 without a fighter", {CHARACTER_KESTA, CHARACTER_KESTA}, STAGE_LIBRARY, MODE_VS_COMPUTER, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        builtCharacters.clear();
        unsetCharacterCall = c.unsetCall;
        context().characters[0] = c.characters[0];
        context().characters[1] = c.characters[1];
        context().stage = c.stage;
        context().mode = c.mode;
        context().nextScene = SCENE_BATTLE;
        BattleScene battle(buildTestCharacter);
        // Enter still answers RUN here. The missing piece shows only as a null manager, which the
        // first frame turns into a leave.
        ASSERT_EQ(battle.enter(&context()), SCENE_STATE_RUN);
        EXPECT_EQ(battle.manager, nullptr);
        log().clear();
        EXPECT_EQ(battle.frame(), SCENE_STATE_LEAVE);
        EXPECT_EQ(context().nextScene, SCENE_CHARACTER_SELECT);
        EXPECT_EQ(log().count("Present"), 0u);
        EXPECT_EQ(battle.leave(), SCENE_STATE_ENTER);
        EXPECT_EQ(battle.characters[0], nullptr);
        EXPECT_EQ(battle.characters[1], nullptr);
        EXPECT_EQ(battle.stage, nullptr);
    }
}

TEST_F(BattleSceneTest, LeaveFreesEverythingAndEmptiesTheDrawList)
{
    ASSERT_EQ(enter(), SCENE_STATE_RUN);
    ASSERT_EQ(frame(), SCENE_STATE_RUN);
    // Whatever the last frame queued points into the characters.
    ASSERT_NE(scene.characters[0]->modelInstance, nullptr);
    // Queued by hand so that the list is certain to hold a pointer into a character. The draw list
    // belongs to the context and outlives the scene, so an entry left behind would point at freed
    // memory.
    context().drawList->add(scene.characters[0]->modelInstance.get());
    ASSERT_GT(context().drawList->count(), 0);

    EXPECT_EQ(scene.leave(), SCENE_STATE_ENTER);
    EXPECT_EQ(context().drawList->count(), 0);
    EXPECT_EQ(scene.manager, nullptr);
    EXPECT_EQ(scene.characters[0], nullptr);
    EXPECT_EQ(scene.characters[1], nullptr);
    EXPECT_EQ(scene.stage, nullptr);
    EXPECT_EQ(scene.bulletManagers, nullptr);
    EXPECT_EQ(scene.barragemanagers, nullptr);
    // A second leave, as the deletion makes, finds nothing to free.
    EXPECT_EQ(scene.leave(), SCENE_STATE_ENTER);
}

TEST_F(BattleSceneTest, LeaveAcceptsASceneNeverEntered)
{
    // No context has been handed over yet, so leave must manage without one.
    EXPECT_EQ(scene.leave(), SCENE_STATE_ENTER);
    EXPECT_TRUE(builtCharacters.empty());
}

TEST_F(BattleSceneTest, AListSlotArrayThatCannotBeAllocatedStopsTheEnter)
{
    // The first allocation is player 1's and 2's bullet lists, the second
    // their barrage lists; nothing else is built and the leave frees the rest.
    for (std::uint64_t failing : {1u, 2u}) {
        SCOPED_TRACE(failing);
        BattleScene battle(buildTestCharacter);
        int result = 0;
        {
            // Lives only in this inner block, so that allocations made by the checks and by the
            // leave work again.
            FailingAllocation fail(failing);
            result = battle.enter(&context());
            // Confirms that enter got as far as the chosen allocation; otherwise the case would
            // test nothing.
            EXPECT_TRUE(fail.failed());
        }
        EXPECT_EQ(result, -2);
        // With the first allocation failing there are no bullet lists. With the second failing
        // they already exist, and the leave below has to free them.
        EXPECT_EQ(battle.bulletManagers != nullptr, failing == 2);
        EXPECT_EQ(battle.barragemanagers, nullptr);
        EXPECT_TRUE(builtCharacters.empty());
        EXPECT_EQ(battle.leave(), SCENE_STATE_ENTER);
        EXPECT_EQ(battle.bulletManagers, nullptr);
    }
}
