// Every file of the data tree, in turn, missing or cut to half its length:
// the game still starts, goes through the title and the select into a bout
// that uses the file, and quits with Escape. What fails shows the message
// box it owes or draws without the file; nothing crashes, hangs or leaks.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_context.h"
#include "app/scene.h"
#include "app/scene_machine.h"
#include "battle/fighter/player_actor.h"
#include "battle/manager/npc_battle_manager.h"
#include "characters/common/character.h"
#include "platform/win/types.h"
#include "scenes/battle/battle_scene.h"
#include "default_keys.h"
#include "game_run.h"
#include "scene_script.h"
#include "scripted_bout.h"
#include "test_paths.h"

using plat::input::DIK_D;
using plat::input::DIK_ESCAPE;

namespace {

const PlayerKeys& P1 = PLAYER1_KEYS;
const PlayerKeys& P2 = PLAYER2_KEYS;

// Battle frames: player 1 shoots, uses the special and strikes from the
// start, the first shots land by frame 100 (the hit effects draw), then he
// casts his spell card (the cut-in and its magic circle); last player 2 is
// knocked out and the result screen confirmed.
constexpr int SPELL_CARD_FRAME = 100;
constexpr int KNOCK_OUT_FRAME = 130;
constexpr int CONFIRM_FRAME = KNOCK_OUT_FRAME + 10;

struct Damage {
    std::string path;  // below the working folder, as the manifest lists it
    std::uintmax_t size = 0;
    bool halved = false;  // else deleted
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.path << (damage.halved ? " cut to half" : " deleted");
}

std::string caseName(const testing::TestParamInfo<Damage>& info)
{
    std::string name;
    for (char c : info.param.path) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    return name + (info.param.halved ? "_halved" : "_deleted");
}

// Each listed file twice; an unreadable list gives one case that fails, so
// the table never shrinks unseen.
std::vector<Damage> everyDamage()
{
    std::vector<Damage> damages;
    std::ifstream list(dataManifest());
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        Damage damage;
        if (!(fields >> damage.size) || !(fields >> std::ws) || !std::getline(fields, damage.path)) continue;
        damages.push_back(damage);
        damage.halved = true;
        damages.push_back(damage);
    }
    if (damages.empty()) damages.push_back(Damage{"unreadable_manifest", 0, false});
    return damages;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The battle theme of each music choice.
std::string themeFile(int music)
{
    const char* themes[] = {"kesta", "dorvia", "wenyo", "fiuna"};
    return std::string("material/sound/") + themes[music] + ".ogg";
}

// The mode, the character both sides play (the second in the other colour,
// so both colour sets load), the stage and the theme of a run that loads the
// file; files every run loads keep the first of each.
struct Choice {
    int mode = MODE_VS_COMPUTER;
    int character = CHARACTER_KESTA;
    int stage = STAGE_LIBRARY;
    int music = 0;
    bool reachesBattle = true;
};

Choice choiceFor(const Damage& damage)
{
    const std::string& path = damage.path;
    Choice choice;
    const char* folders[] = {"01_", "02_", "03_", "04_"};
    for (int i = 0; i < 4; ++i) {
        if (startsWith(path, std::string("material/bg/") + folders[i])) choice.stage = i;
        if (startsWith(path, std::string("material/character/") + folders[i])) choice.character = i;
    }
    for (int i = 0; i < 4; ++i)
        if (path == themeFile(i)) choice.music = i;
    // The divider between the two halves is drawn in the two-player view only.
    if (path == "material/interface/battle/vs_bar.tga") choice.mode = MODE_TWO_PLAYERS;
    // Half of player 2's file still binds his confirmations; none binds nothing.
    if (path == "keybind2" && damage.halved) choice.mode = MODE_TWO_PLAYERS;
    // Half of player 1's binds his confirmations but not his arrows, which
    // the first choices do not need. Without player 1's bindings only
    // player 2's START leaves the title; the select listens to player 1 alone.
    if (path == "keybind1" && !damage.halved) choice.reachesBattle = false;
    return choice;
}

std::string treeFile(const Damage& damage)
{
    std::ifstream file(dataDir() + "/" + damage.path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.size(), damage.size) << "the tree's file differs from its manifest";
    return bytes;
}

// Where an Ogg Vorbis file's header pages end (the pages of granule 0): a
// file cut before that cannot be opened as a stream at all.
std::size_t oggHeaderBytes(const std::string& bytes)
{
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && bytes.compare(at, 4, "OggS") == 0) {
        std::uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = granule << 8 | static_cast<unsigned char>(bytes[at + 6 + i]);
        if (granule != 0) break;
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments && at + 27 + i < bytes.size(); ++i)
            size += static_cast<unsigned char>(bytes[at + 27 + i]);
        at += size;
    }
    return at;
}

using Box = std::tuple<std::string, std::string, std::uint32_t>;  // text, caption, style

const Box OPTION_MISSING{"オプションの読み込みに失敗", "root::init() :: error", plat::win::MB_OK};
const Box EFFECT_NOT_OPENED{"oggファイルの読み込みに失敗しました。\n"
                            "ファイル名かファイルパスが間違っている可能性があります。\n"
                            "ファイル名とパスをチェックしてください。\n"
                            "アプリケーションを終了します。",
                            "LoadOggVorbis :: fopen Error !!", plat::win::MB_OK | plat::win::MB_ICONWARNING};
const Box EFFECT_NOT_DECODED{"OggVorbisをWaveへのデコードに失敗", "LoadOggVorbis Error !!", plat::win::MB_OK};

std::vector<Box> expectedBoxes(const Damage& damage)
{
    if (damage.path == "material/option" && !damage.halved) return {OPTION_MISSING};
    if (!startsWith(damage.path, "material/sound/SE")) return {};
    if (!damage.halved) return {EFFECT_NOT_OPENED, EFFECT_NOT_DECODED};
    // Half an effect decodes as far as it goes, unless its headers are cut.
    if (damage.size / 2 < oggHeaderBytes(treeFile(damage))) return {EFFECT_NOT_DECODED};
    return {};
}

// Music streams made in the run: the title's, the select's, the battle's
// and the select's again, but for the ones whose file is gone.
std::size_t expectedStreams(const Damage& damage, const Choice& choice)
{
    if (!choice.reachesBattle) return 2;
    if (damage.halved) return 4;
    if (damage.path == "material/sound/title.ogg") return 3;
    if (damage.path == "material/sound/select.ogg") return 2;
    if (damage.path == themeFile(choice.music)) return 3;
    return 4;
}

// A path the way the game or the manifest writes it, in one form: forward
// slashes, no leading "./", lower case.
std::string comparable(std::string path)
{
    for (char& c : path) c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (startsWith(path, "./")) path.erase(0, 2);
    return path;
}

// The image loads of the run that asked for this file, with their results.
std::vector<std::int64_t> imageLoadsOf(const plat::fake::CallLog& log, const std::string& path)
{
    std::vector<std::int64_t> results;
    for (const auto& call : log.named("D3DXCreateTextureFromFileEx"))
        if (comparable(std::get<std::string>(call.args[1])) == comparable(path)) results.push_back(call.result);
    return results;
}

// The keys of one select, pressed two frames apart from `frame` on.
void scriptSelect(SceneScript& script, const Choice& choice, std::uint64_t frame)
{
    std::vector<std::uint8_t> keys;
    const auto add = [&keys](std::uint8_t key, int times) { keys.insert(keys.end(), times, key); };
    if (choice.mode == MODE_VS_COMPUTER) {
        add(P1.left, choice.character);  // player 1's carousel
        add(P1.melee, 1);
        add(P1.left, choice.character);  // the computer's
        add(P1.melee, 1);
    } else {
        add(P1.left, choice.character);
        add(P2.left, choice.character);
        add(P1.melee, 1);
        add(P2.melee, 1);
    }
    add(P1.right, choice.stage);
    add(P1.melee, 1);
    add(P1.right, choice.music);
    add(P1.melee, 1);
    for (std::size_t i = 0; i < keys.size(); ++i) script.press(keys[i], frame + 2 * (i + 1));
}

// What the bout showed while it ran.
struct BoutSeen {
    bool reached = false;
    int characters[2] = {-1, -1};
    int variants[2] = {-1, -1};
    int stage = -1;
    int music = -1;
    bool over = false;
};

void scriptBout(SceneScript& script, const Choice& choice, BoutSeen& seen, int framesRun, std::uint64_t frame)
{
    auto* battle = dynamic_cast<BattleScene*>(theSceneMachine().current);
    ASSERT_NE(battle, nullptr);
    if (framesRun == 0) {
        script.hold(P1.shot, frame + 1, frame + SPELL_CARD_FRAME);
        script.press(P1.special, frame + 5);
        for (std::uint64_t n : {10, 14, 18}) script.press(P1.melee, frame + n);
        script.hold(DIK_D, frame + SPELL_CARD_FRAME, frame + SPELL_CARD_FRAME + 1);
        if (choice.mode == MODE_TWO_PLAYERS) script.hold(P2.shot, frame + 1, frame + SPELL_CARD_FRAME);
    }
    if (framesRun == KNOCK_OUT_FRAME) {
        seen.reached = battle->manager != nullptr && battle->context != nullptr;
        if (!seen.reached) return;
        for (int p = 0; p < 2; ++p) {
            seen.characters[p] = characterOf(battle->characters[p]);
            seen.variants[p] = battle->context->variants[p];
        }
        seen.stage = battle->context->stage;
        seen.music = battle->context->battleMusic;
        ASSERT_NE(battle->characters[1]->actor, nullptr);
        battle->characters[1]->actor->status.life = 0;
    }
    if (framesRun == CONFIRM_FRAME) {
        const auto* manager = dynamic_cast<const NpcBattleManager*>(battle->manager);
        seen.over = manager != nullptr && manager->over != 0;
        // The result screen reads its keys after it has presented.
        script.hold(P1.start, frame, frame + 1);
    }
}

class DataFileDamage : public testing::TestWithParam<Damage> {};

TEST_P(DataFileDamage, GameStillPlaysABoutThatUsesTheFile)
{
    const Damage& damage = GetParam();
    ASSERT_NE(damage.path, "unreadable_manifest") << "no manifest at " << dataManifest();
    const Choice choice = choiceFor(damage);

    GameRun::Setup setup;
    // The loads happen as a scene is entered: those frames are kept in full.
    setup.recording = plat::fake::Recording::frames(0, 0);
    setup.replaced[damage.path] = std::nullopt;
    if (damage.halved) setup.replaced[damage.path] = treeFile(damage).substr(0, damage.size / 2);
    GameRun game(setup);
    game.host.win().onPump([&game](std::uint64_t) {
        const SceneMachine& machine = theSceneMachine();
        const std::uint64_t frame = game.host.log().frame();
        if (machine.current != nullptr && machine.state == SCENE_STATE_ENTER)
            game.host.setRecording(plat::fake::Recording::frames(frame, frame));
    });

    SceneScript script(game);
    const std::string select = choice.mode == MODE_TWO_PLAYERS ? VERSUS_SELECT : NPC_SELECT;
    script.on(TITLE, [&](int, int framesRun, std::uint64_t frame) {
        if (framesRun != 0) return;
        if (!choice.reachesBattle) return script.press(P2.start, frame + 2);
        if (choice.mode == MODE_TWO_PLAYERS) script.press(P1.down, frame + 1);
        script.press(P1.start, frame + 3);
    });
    script.on(select, [&](int visit, int framesRun, std::uint64_t frame) {
        if (!choice.reachesBattle && framesRun == 10) script.press(DIK_ESCAPE, frame);
        if (visit == 1 && framesRun == 0 && choice.reachesBattle) scriptSelect(script, choice, frame);
        if (visit == 2 && framesRun == 2) script.press(DIK_ESCAPE, frame);
    });
    BoutSeen seen;
    script.on(BATTLE, [&](int, int framesRun, std::uint64_t frame) {
        scriptBout(script, choice, seen, framesRun, frame);
    });
    EXPECT_EQ(game.run(2000), 0);

    const std::vector<std::string> flow =
        choice.reachesBattle ? std::vector<std::string>{TITLE, select, BATTLE, select}
                             : std::vector<std::string>{TITLE, select};
    EXPECT_EQ(script.order(), flow);
    if (choice.reachesBattle) {
        EXPECT_TRUE(seen.reached);
        EXPECT_EQ(seen.characters[0], choice.character);
        EXPECT_EQ(seen.characters[1], choice.character);
        EXPECT_EQ(seen.variants[0], COLOUR_NORMAL);
        EXPECT_EQ(seen.variants[1], COLOUR_ANOTHER);
        EXPECT_EQ(seen.stage, choice.stage);
        EXPECT_EQ(seen.music, choice.music);
        EXPECT_TRUE(seen.over);
    }

    std::vector<Box> boxes;
    for (const auto& box : game.host.win().messageBoxes()) {
        boxes.emplace_back(box.text, box.caption, box.style);
        EXPECT_NE(box.owner, nullptr) << box.caption;
    }
    EXPECT_EQ(boxes, expectedBoxes(damage));
    EXPECT_EQ(game.host.log().count("CreateSoundBuffer"), expectedStreams(damage, choice));

    if (endsWith(damage.path, ".tga")) {
        // Asked for, and refused whole: a short image is not read past its end.
        const std::vector<std::int64_t> loads = imageLoadsOf(game.host.log(), damage.path);
        EXPECT_FALSE(loads.empty()) << "the run never loads " << damage.path;
        for (std::int64_t result : loads) EXPECT_LT(result, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDataFile, DataFileDamage, testing::ValuesIn(everyDamage()), caseName);

}  // namespace
