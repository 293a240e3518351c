// The fourth character as her constructor describes her and as her set-up
// builds her from the generated data tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_context.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_fixture.h"
#include "characters/fiuna/fiuna_arrowhead_barrage.h"
#include "characters/fiuna/fiuna_character.h"
#include "characters/fiuna/fiuna_five_shot_barrage.h"
#include "characters/fiuna/fiuna_forty_mine_barrage.h"
#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_seven_shot_barrage.h"
#include "characters/fiuna/fiuna_sixty_mine_barrage.h"
#include "characters/fiuna/fiuna_twenty_mine_barrage.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "platform/fs/path_lookup.h"

namespace {

// A macro and not a constant, because the paths below are built by joining adjacent string
// literals, which only works on literals.
#define FOLDER ".\\material\\character\\04_fiuna\\"

const char* const BODY = FOLDER "fiuna_body.tga";
const char* const ITEM = FOLDER "fiuna_item.tga";
const char* const FACE = FOLDER "fiuna_face.tga";
const char* const BODY_ANOTHER = FOLDER "fiuna_body_another.tga";
const char* const FACE_ANOTHER = FOLDER "fiuna_face_another.tga";

// One mesh as the descriptor should hold it. `slots[j]` is the column of the colour's texture row
// (0 body, 1 item, 2 face) that material slot j shows, so {2, 1, 0} puts the face on slot 0, the
// item on slot 1 and the body on slot 2.
struct MeshRow {
    const char* path;
    std::int32_t slots[3];
    std::vector<ClipFrames> clips;
};

// Row m is compared with mesh m of the descriptor and of the built character, so the order of the
// rows matters. A clip is its first frame, its last frame and its play count, and the set-up test
// turns the same frames into times.
const MeshRow MESHES[CHARACTER_MESH_COUNT] = {
    {FOLDER "04_taiki.x", {2, 1, 0}, {{0, 60, 0}}},
    {FOLDER "04_move.x", {2, 1, 0}, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}},
    {FOLDER "04_atk_a.x", {0, 2, 1}, {{0, 40, 1}}},
    {FOLDER "04_dmg.x", {0, 1, 2}, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}},
    {FOLDER "04_atk_s.x", {1, 0, 2}, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
    {FOLDER "04_spell.x", {0, 2, 1}, {{0, 90, 1}}},
};

const char* const HUD_IMAGES[HUD_IMAGE_COUNT] = {FOLDER "namespace04.tga", FOLDER "if_spell_0.tga",
                                                 FOLDER "if_spell_1.tga", FOLDER "if_spell_2.tga",
                                                 FOLDER "if_spell_3.tga"};
// Written with forward slashes, unlike the other paths. The descriptor test compares the text
// itself, so the same file spelt with backslashes would fail.
const char* const CIRCLE = "./material/character/04_fiuna/04_houjin.tga";

class FiunaCharacterTest : public CharacterTest {
protected:
    // Runs even when an assertion has ended a test before its own release. Tests that release in a
    // loop come through here a second time, so releasing an already released character has to be
    // harmless.
    ~FiunaCharacterTest() override { fiuna.release(); }

    FiunaCharacter fiuna;
};

// Tells which barrage class sits behind the base pointer. A null pointer gives false, so an empty
// place in a group fails the expectation instead of crashing the test.
template <class B>
bool isA(const Barrage* barrage)
{
    return dynamic_cast<const B*>(barrage) != nullptr;
}

}  // namespace

// A plain test without the fixture: the constructor alone must fill the descriptor, before any
// set-up has run.
TEST(FiunaDescriptor, HoldsHerFilesTablesPoolsAndCooldowns)
{
    const FiunaCharacter fiuna;
    const CharacterDescriptor& d = fiuna.data;
    // The row is the colour and the column the texture. Only body and face change between the
    // colours; the item file is the same in both rows.
    const char* const textures[2][3] = {{BODY, ITEM, FACE}, {BODY_ANOTHER, ITEM, FACE_ANOTHER}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(d.texturePaths[row][i], textures[row][i]) << row << "," << i;
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        SCOPED_TRACE(m);
        EXPECT_STREQ(d.meshPaths[m], MESHES[m].path);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(d.materialTextures[m][j], MESHES[m].slots[j]) << j;
        // Has to stop the test on a mismatch, because the loop below runs to the expected count
        // and would read clips the descriptor does not have.
        ASSERT_EQ(d.meshClips[m].count, static_cast<std::int32_t>(MESHES[m].clips.size()));
        for (std::size_t i = 0; i < MESHES[m].clips.size(); ++i) {
            EXPECT_EQ(d.meshClips[m].clips[i].start, MESHES[m].clips[i].start) << i;
            EXPECT_EQ(d.meshClips[m].clips[i].end, MESHES[m].clips[i].end) << i;
            EXPECT_EQ(d.meshClips[m].clips[i].playCount, MESHES[m].clips[i].playCount) << i;
        }
    }
    // Her motions are the shared standard table unchanged; an entry altered for her alone would
    // fail here with its index.
    for (std::uint32_t i = 0; i < MOTION_COUNT; ++i) {
        EXPECT_EQ(d.motions[i].mesh, STANDARD_MOTIONS[i].mesh) << i;
        EXPECT_EQ(d.motions[i].clip, STANDARD_MOTIONS[i].clip) << i;
    }
    EXPECT_EQ(d.companion.meshPath, nullptr);

    EXPECT_FLOAT_EQ(d.walkSpeed, 0.35f);
    EXPECT_FLOAT_EQ(d.turnSpeed, 1.0f);
    EXPECT_EQ(d.power, 600);
    EXPECT_STREQ(d.circlePath, CIRCLE);
    EXPECT_EQ(d.circleSide, 1024);

    // Kind k has one effect file, one region, one stock size and one scale, all at index k. Kind 0
    // is the shot and kind 1 the mine, the order in which the set-up test finds the bullet pools.
    ASSERT_EQ(d.planeKindCount, 2);
    EXPECT_STREQ(d.effectPaths[0], FOLDER "04_eff_01.tga");
    EXPECT_STREQ(d.effectPaths[1], FOLDER "04_eff_02.tga");
    const PixelRect regions[2] = {{0, 0, 128, 128}, {0, 0, 64, 128}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(d.effectRegions[k].x, regions[k].x);
        EXPECT_EQ(d.effectRegions[k].y, regions[k].y);
        EXPECT_EQ(d.effectRegions[k].width, regions[k].width);
        EXPECT_EQ(d.effectRegions[k].height, regions[k].height);
        EXPECT_EQ(d.planeStockSizes[k], 4096);
        EXPECT_FLOAT_EQ(d.planeScales[k], 1.0f);
    }
    ASSERT_EQ(d.bulletKindCount, 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(d.bulletStockSizes[k], 1024);

    ASSERT_EQ(d.attackGroupCount, 2);
    // First index the attack group (0 shots, 1 mines), second the fighter's level. The set-up test
    // expects the built barrages to have these same counts.
    const std::int32_t sizes[2][3] = {{3, 5, 7}, {20, 40, 60}};
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(d.launcherCounts[g], 3);
        for (int level = 0; level < 3; ++level) EXPECT_EQ(d.barrageSizes[g][level], sizes[g][level]);
    }
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(d.shotCooldowns[level], 10);
        EXPECT_EQ(d.specialCooldowns[level], 180);
    }

    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) EXPECT_STREQ(d.hudImagePaths[i], HUD_IMAGES[i]);
    // The cards keep a duration of 900 although none is available, so both values are checked: a
    // duration alone does not make a card usable.
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        EXPECT_EQ(d.spellDurations[k], 900);
        EXPECT_EQ(d.spellAvailable[k], 0);
    }
    EXPECT_EQ(d.selectedSpell, 0);
}

TEST_F(FiunaCharacterTest, EveryFileSheNamesIsInTheGeneratedTreeAndLoads)
{
    // Gathers the paths from the descriptor and not from the constants above, so a file name
    // changed in the constructor is looked up too. The item texture stands in both colour rows and
    // is simply checked twice.
    const CharacterDescriptor& d = fiuna.data;
    std::vector<const char*> paths = {CIRCLE, d.effectPaths[0], d.effectPaths[1]};
    for (const auto& row : d.texturePaths) paths.insert(paths.end(), std::begin(row), std::end(row));
    paths.insert(paths.end(), std::begin(d.meshPaths), std::end(d.meshPaths));
    paths.insert(paths.end(), std::begin(d.hudImagePaths), std::end(d.hudImagePaths));
    for (const char* path : paths) EXPECT_TRUE(plat::fs::fileExists(path)) << path;

    // Loads her once per colour, since body and face differ. Both passes use the same object, so
    // the second also shows that a released character can be set up again.
    for (ColourVariant variant : {COLOUR_NORMAL, COLOUR_ANOTHER}) {
        SCOPED_TRACE(variant);
        fiuna.setup(argsFor(0, variant));
        for (const auto& texture : fiuna.textures) EXPECT_NE(texture->getTexture(), nullptr);
        for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) EXPECT_NE(fiuna.models[m]->rootFrame, nullptr) << m;
        for (std::uint32_t i = 0; i < MOTION_COUNT; ++i) EXPECT_NE(fiuna.motionTable->models[i], nullptr) << i;
        for (std::uint32_t k = 0; k < 2; ++k) EXPECT_NE(fiuna.effectTextures.at(k)->getTexture(), nullptr) << k;
        EXPECT_NE(fiuna.actor->circleTexture->getTexture(), nullptr);
        for (int i = 0; i < HUD_IMAGE_COUNT; ++i) EXPECT_NE(fiuna.actor->hud->textures[i]->getTexture(), nullptr) << i;
        // Catches a failure that was reported in a message box but left every pointer checked
        // above non-null.
        EXPECT_TRUE(host.win().messageBoxes().empty());
        // The character goes before the lists, the same order in which the battle ends.
        fiuna.release();
        freeLists();
    }
}

TEST_F(FiunaCharacterTest, SetUpGivesHerFighterPoolsListsAndAttacksHerNumbers)
{
    // Built as the second player, so a set-up that ignored the player index and took the first
    // player's keys or lists would be caught by the checks on index 1.
    fiuna.setup(argsFor(1));
    const PlayerActor& actor = *fiuna.actor;
    // The base fighter, no class of her own.
    EXPECT_EQ(typeid(actor), typeid(PlayerActor));
    EXPECT_EQ(actor.binding, &keys[1]);
    EXPECT_EQ(actor.status.graphic, fiuna.modelInstance.get());
    EXPECT_FLOAT_EQ(actor.status.speed, 0.35f);
    EXPECT_FLOAT_EQ(actor.status.turnSpeed, 1.0f);
    // Slow and dash speed are no descriptor values checked above: they come out as half and twice
    // the walking speed, 0.35 / 2 = 0.175 and 0.35 * 2 = 0.7.
    EXPECT_FLOAT_EQ(actor.slowSpeed, 0.175f);
    EXPECT_FLOAT_EQ(actor.dashSpeed, 0.7f);
    EXPECT_FLOAT_EQ(actor.status.halfSize, 0.5f);
    EXPECT_FLOAT_EQ(actor.status.height, 1.5f);
    EXPECT_EQ(actor.status.life, 10000);
    EXPECT_EQ(actor.status.power, 600);
    ASSERT_NE(actor.circleRegion, nullptr);
    EXPECT_EQ(actor.circleRegion->width, 1024);
    EXPECT_EQ(actor.circleRegion->height, 1024);

    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        SCOPED_TRACE(m);
        const ClipRangeTable& clips = *fiuna.clipTables[m];
        ASSERT_EQ(clips.count, static_cast<int>(MESHES[m].clips.size()));
        for (int i = 0; i < clips.count; ++i) {
            // Frames become times at 0.008 each: the second clip of mesh 1, frames 10 to 50, must
            // run from 0.08 to 0.4.
            EXPECT_DOUBLE_EQ(clips.startTimes[i], MESHES[m].clips[i].start * 0.008);
            EXPECT_DOUBLE_EQ(clips.endTimes[i], MESHES[m].clips[i].end * 0.008);
            EXPECT_EQ(clips.playCounts[i], MESHES[m].clips[i].playCount);
        }
    }

    // One slot per pooled bullet and one per barrage.
    EXPECT_EQ(bulletManagers[1]->capacity, 2048u);
    // Two attack groups with three levels each make 3 + 3 = 6 barrages.
    EXPECT_EQ(barragemanagers[1]->capacity, 6u);
    EXPECT_EQ(fiuna.graphicStock->capacity[0], 4096u);
    EXPECT_EQ(fiuna.graphicStock->capacity[1], 4096u);
    EXPECT_EQ(fiuna.bulletStock->capacity[0], 1024u);
    EXPECT_EQ(fiuna.bulletStock->capacity[1], 1024u);
    const OwnedTable<Bullet>& shots = *fiuna.bulletPools.at(0);
    const OwnedTable<Bullet>& mines = *fiuna.bulletPools.at(1);
    // `typeid` demands the exact class, where a cast would also accept a derived one. An empty
    // table would pass, so these two checks speak for the type of the bullets and not for their
    // number.
    EXPECT_TRUE(std::all_of(shots.items.get(), shots.items.get() + shots.count,
                            [](const Bullet* b) { return typeid(*b) == typeid(FiunaStraightBullet); }));
    EXPECT_TRUE(std::all_of(mines.items.get(), mines.items.get() + mines.count,
                            [](const Bullet* b) { return typeid(*b) == typeid(FiunaMineBullet); }));
    EXPECT_EQ(fiuna.effectRegions.at(0)->width, 128);
    EXPECT_EQ(fiuna.effectRegions.at(1)->width, 64);
    EXPECT_EQ(fiuna.effectRegions.at(1)->height, 128);

    const OwnedTable<Barrage>& shot = *fiuna.barrageGroups.at(ATTACK_SHOT);
    const OwnedTable<Barrage>& special = *fiuna.barrageGroups.at(ATTACK_SPECIAL);
    EXPECT_EQ(fiuna.barrageGroups.count, 2u);
    // The place in the group is the level, so two barrages swapped would give a level the wrong
    // attack even though all six exist.
    EXPECT_TRUE(isA<FiunaArrowheadBarrage>(shot.at(0)));
    EXPECT_TRUE(isA<FiunaFiveShotBarrage>(shot.at(1)));
    EXPECT_TRUE(isA<FiunaSevenShotBarrage>(shot.at(2)));
    EXPECT_TRUE(isA<FiunaTwentyMineBarrage>(special.at(0)));
    EXPECT_TRUE(isA<FiunaFortyMineBarrage>(special.at(1)));
    EXPECT_TRUE(isA<FiunaSixtyMineBarrage>(special.at(2)));
    const std::uint32_t sizes[2][3] = {{3, 5, 7}, {20, 40, 60}};
    for (std::uint32_t g = 0; g < 2; ++g)
        for (std::uint32_t level = 0; level < 3; ++level) {
            EXPECT_EQ(fiuna.barrageGroups.at(g)->at(level)->count, sizes[g][level]);
            EXPECT_EQ(fiuna.launcherGroups.at(g)->at(level)->cooldownReset, g == 0 ? 10 : 180);
        }
    EXPECT_EQ(actor.shotLaunchers.count, 3u);
    EXPECT_EQ(actor.specialLaunchers.count, 3u);
    // No launchers are made for the cards: the count is zero and the table itself stays null, so
    // code that walks it must go by the count.
    EXPECT_EQ(actor.spellLaunchers.count, 0u);
    EXPECT_EQ(actor.spellLaunchers.items, nullptr);

    const HudPanel& hud = *actor.hud;
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        EXPECT_EQ(hud.spellAvailable[k], 0) << k;
        EXPECT_EQ(hud.spellDuration[k], 900) << k;
    }
    EXPECT_EQ(hud.selectedSpell, 0);
}

// Slot j of every mesh shows the texture the table names for slot j,
// whatever order the textures were loaded in.
TEST_F(FiunaCharacterTest, TexturesAreBoundToMaterialSlotsBySlotNumber)
{
    struct Case {
        ColourVariant variant;
        const char* body;
        const char* face;
    };
    for (const Case& v : {Case{COLOUR_NORMAL, BODY, FACE}, Case{COLOUR_ANOTHER, BODY_ANOTHER, FACE_ANOTHER}}) {
        SCOPED_TRACE(v.variant);
        // Row m, column j is the file expected on slot j of mesh m. It is written out rather than
        // computed from the slot numbers: mesh 2 has {0, 2, 1}, which gives body, face, item.
        const std::vector<std::vector<const char*>> shown = {
            {v.face, ITEM, v.body}, {v.face, ITEM, v.body}, {v.body, v.face, ITEM},
            {v.body, ITEM, v.face}, {ITEM, v.body, v.face}, {v.body, v.face, ITEM},
        };
        // Needed before each set-up so that the load list read below starts with this colour's
        // textures and not with those of the pass before.
        forget();
        fiuna.setup(argsFor(0, v.variant));
        const std::vector<std::string> loaded = texturesLoaded();
        ASSERT_GE(loaded.size(), 3u);
        // Turns a texture pointer back into its file name by finding its index in the character's
        // textures and reading the same index of the load list. A null or foreign texture gives
        // "none", which matches no path and so shows up as a readable failure.
        const auto fileOf = [&](const Texture* texture) -> std::string {
            for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i)
                if (texture != nullptr && texture == fiuna.textures[i].get()) return loaded[i];
            return "none";
        };
        for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
            SCOPED_TRACE(m);
            // What the loaded model draws with: its own copy of the set.
            const PointerArray& lists = *fiuna.models[m]->textureLists;
            // The list is stored as an untyped pointer and cast below, so the count must be right
            // before item 0 is touched.
            ASSERT_EQ(lists.count, 1u);
            const auto* list = static_cast<const TextureList*>(lists.items[0]);
            ASSERT_EQ(list->count, 3u);
            for (std::uint32_t j = 0; j < 3; ++j) EXPECT_EQ(fileOf(list->slot(j)), shown[m][j]) << "slot " << j;
        }
        fiuna.release();
        freeLists();
    }
}
