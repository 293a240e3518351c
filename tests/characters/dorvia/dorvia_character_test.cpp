// Dorvia built on the fake back end from the generated data tree: the files
// each colour loads, her motions, fighter numbers, pools, attacks and HUD.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "app/game_context.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/fighter/action_flag.h"
#include "battle/fighter/input_bit.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_checks.h"
#include "characters/common/character_fixture.h"
#include "characters/dorvia/dorvia_character.h"
#include "characters/dorvia/dorvia_one_ring_barrage.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_seven_shot_barrage.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "characters/dorvia/dorvia_ten_shot_barrage.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "characters/dorvia/dorvia_three_way_barrage.h"
#include "characters/dorvia/dorvia_two_ring_barrage.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"

// Each test makes its own DorviaCharacter and, but for the data-tree test, runs setup with the
// arguments from argsFor before reading back what was built. Expected values stand here as tables;
// the shared expect helpers walk the longer ones. Textures, clip tables and launchers are compared
// by address, so the tests also hold that models, material lists and the actor refer to the
// character's own objects. Two tests go further and drive the actor, one by raising its level, one
// by updating it against an opponent.
#define DORVIA ".\\material\\character\\02_dorvia\\"

namespace {

// Entry i is the file behind textures[i], so body, face and broom keep the order of the enum in
// the material-order test.
const std::vector<std::string> NORMAL = {DORVIA "dorvia_body.tga", DORVIA "dorvia_face.tga", DORVIA "houki.tga"};
const std::vector<std::string> ANOTHER = {DORVIA "dorvia_body_another.tga", DORVIA "dorvia_face_another.tga",
                                          DORVIA "houki_another.tga"};

}  // namespace

TEST_F(CharacterTest, DorviasColourVariantsLoadBodyFaceAndBroomOfTheirRow)
{
    // Only 0 picks the normal row; 1, 2 and -1 all end in the other row, so a number beyond the
    // two colours still loads a full set.
    const struct {
        ColourVariant variant;
        const std::vector<std::string>& files;
    } cases[] = {{0, NORMAL}, {1, ANOTHER}, {2, ANOTHER}, {-1, ANOTHER}};
    for (const auto& v : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << v.variant);
        DorviaCharacter dorvia;
        // Then the circle, the two bullet images and the five HUD images,
        // whatever the colour.
        expectSetupLoads(dorvia, v.variant, v.files,
                         {"./material/character/02_dorvia/02_eff_houjin.tga", DORVIA "02_eff_01.tga",
                          DORVIA "02_eff_02.tga", DORVIA "if_name.tga", DORVIA "if_spell_0.tga", DORVIA "if_spell_1.tga",
                          DORVIA "if_spell_2.tga", DORVIA "if_spell_3.tga"});
        for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i) {
            // This has to stop the test, since the next line dereferences the pointer.
            ASSERT_NE(dorvia.textures[i], nullptr);
            EXPECT_NE(dorvia.textures[i]->getTexture(), nullptr) << v.files[i];
        }
        // The four set-ups share one fixture, so the character and then the lists are given up
        // before the next variant is built.
        dorvia.release();
        freeLists();
    }
}

TEST_F(CharacterTest, EveryFileDorviaNamesIsInTheDataTree)
{
    // The file names are in data from construction on, so no set-up is needed here.
    const DorviaCharacter dorvia;
    expectFilesInTree(namedFiles(dorvia.data));
}

// Each mesh shows the three textures in its own material order.
TEST_F(CharacterTest, DorviasMeshesShowHerTexturesInTheirOwnMaterialOrder)
{
    DorviaCharacter dorvia;
    dorvia.setup(argsFor(0));
    enum { BODY, FACE, BROOM };
    // Row is the mesh, column the material slot. For mesh 4, map[4][0] is FACE, which is 1, so
    // slot 0 of its list must hold textures[1].
    const int map[CHARACTER_MESH_COUNT][3] = {{BODY, FACE, BROOM},  {BROOM, BODY, FACE}, {BROOM, BODY, FACE},
                                              {BROOM, BODY, FACE},  {FACE, BODY, BROOM}, {FACE, BODY, BROOM}};
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        SCOPED_TRACE(testing::Message() << "mesh " << m);
        const TextureList* list = dorvia.materialLists[m].get();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count, 3u);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(list->slots[j], dorvia.textures[map[m][j]].get()) << "slot " << j;
        ASSERT_NE(dorvia.models[m], nullptr);
        EXPECT_NE(dorvia.models[m]->rootFrame, nullptr) << "the mesh file did not load";
        // The model points to the clip table the character owns, so the table must live as long as
        // the model uses it.
        EXPECT_EQ(dorvia.models[m]->clipTable, dorvia.clipTables[m].get());
    }
}

// Every motion's mesh, frames and play count; the walk loop starts on
// frame 10 and the knock-down ends on 99.
TEST_F(CharacterTest, DorviasMotionsPlayTheirMeshesFrameRanges)
{
    DorviaCharacter dorvia;
    dorvia.setup(argsFor(0));
    // Columns are motion, mesh, clip index within that mesh, first frame, last frame and play
    // count, with 0 for a loop. Clips of one mesh follow on without overlap: the move mesh is cut
    // into 0 to 9, 10 to 50 and 51 to 60.
    const std::vector<MotionClip> motions = {
        {MOTION_IDLE, MESH_IDLE, 0, 0, 60, 0},           {MOTION_WALK_START, MESH_MOVE, 0, 0, 9, 1},
        {MOTION_WALK, MESH_MOVE, 1, 10, 50, 0},          {MOTION_WALK_STOP, MESH_MOVE, 2, 51, 60, 1},
        {MOTION_SPECIAL, MESH_ATTACK_A, 0, 0, 40, 1},    {MOTION_HIT_LIGHT, MESH_DAMAGE, 0, 0, 10, 1},
        {MOTION_HIT_HEAVY, MESH_DAMAGE, 1, 11, 40, 1},   {MOTION_KNOCKDOWN, MESH_DAMAGE, 2, 41, 99, 1},
        {MOTION_MELEE1, MESH_ATTACK_S, 0, 0, 15, 1},     {MOTION_MELEE2, MESH_ATTACK_S, 1, 16, 30, 1},
        {MOTION_MELEE3, MESH_ATTACK_S, 2, 31, 60, 1},    {MOTION_SPELL, MESH_SPELL, 0, 0, 90, 0},
    };
    expectMotionClips(dorvia, motions);
}

TEST_F(CharacterTest, DorviaIsAPlainFighterWithHerOwnNumbersAndCircle)
{
    DorviaCharacter dorvia;
    dorvia.setup(argsFor(0));
    const PlayerActor* actor = dorvia.actor.get();
    ASSERT_NE(actor, nullptr);
    // typeid of the dereferenced pointer gives the dynamic type, so a class derived from
    // PlayerActor would fail here.
    EXPECT_EQ(typeid(*actor), typeid(PlayerActor));
    EXPECT_EQ(actor->binding, &keys[0]);
    EXPECT_FLOAT_EQ(actor->slowSpeed, 0.15f);
    EXPECT_FLOAT_EQ(actor->dashSpeed, 0.6f);
    expectFighterNumbers(dorvia, {0.3f, 0.7f, 450, 1024});
}

// Shots take straight bullets, specials ring bullets; 2048 bullet slots for
// the two pools of 1024 and a slot for each of the six barrages.
TEST_F(CharacterTest, DorviasPoolsAndAttacksHaveHerClassesSizesAndCooldowns)
{
    DorviaCharacter dorvia;
    dorvia.setup(argsFor(0));
    ASSERT_EQ(dorvia.planePools.count, 2u);
    for (std::uint32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        expectPoolsOfKind(dorvia, k);
    }
    const OwnedTable<Bullet>& straight = *dorvia.bulletPools.at(DORVIA_BULLET_STRAIGHT);
    const OwnedTable<Bullet>& rings = *dorvia.bulletPools.at(DORVIA_BULLET_RING);
    // The first and last index of a pool of 1024 stand for the whole pool.
    for (std::uint32_t i : {0u, 1023u}) {
        EXPECT_EQ(typeid(*straight.at(i)), typeid(DorviaStraightBullet));
        EXPECT_EQ(typeid(*rings.at(i)), typeid(DorviaRingBullet));
    }
    EXPECT_EQ(bulletManagers[0]->capacity, 2048u);
    EXPECT_EQ(barragemanagers[0]->capacity, 6u);

    ASSERT_EQ(dorvia.barrageGroups.count, 2u);
    // Columns are group, power level, barrage class, bullets per firing and cooldown. A higher
    // level adds bullets but leaves the cooldown alone: the special goes from 10 to 30 bullets,
    // still every 50 frames.
    expectAttacks(dorvia, {
        {0, 0, typeid(DorviaThreeWayBarrage), 3, 10},  {0, 1, typeid(DorviaSevenShotBarrage), 7, 10},
        {0, 2, typeid(DorviaTenShotBarrage), 10, 10},  {1, 0, typeid(DorviaOneRingBarrage), 10, 50},
        {1, 1, typeid(DorviaTwoRingBarrage), 20, 50},  {1, 2, typeid(DorviaThreeRingBarrage), 30, 50},
    });
    const PlayerActor& actor = *dorvia.actor;
    EXPECT_EQ(actor.shotLaunchers.count, 3u);
    // Group 0 feeds the shot and group 1 the special; the index within a group is the power level.
    EXPECT_EQ(actor.shotLaunchers.at(2), dorvia.launcherGroups.at(0)->at(2));
    EXPECT_EQ(actor.specialLaunchers.count, 3u);
    EXPECT_EQ(actor.specialLaunchers.at(2), dorvia.launcherGroups.at(1)->at(2));
    EXPECT_EQ(actor.spellLaunchers.count, 0u);
}

TEST_F(CharacterTest, DorviasPowerLevelStopsAtTwo)
{
    DorviaCharacter dorvia;
    dorvia.setup(argsFor(0));
    PlayerActor& actor = *dorvia.actor;
    // raiseLevel returns the level after the raise. Levels 0 to 2 match the three launchers of
    // each attack, so a level of 3 would have none.
    EXPECT_EQ(actor.raiseLevel(), 1);
    EXPECT_EQ(actor.raiseLevel(), 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(actor.raiseLevel(), 2);
    EXPECT_EQ(actor.level, 2);
}

// Three cards on the HUD for 900 frames each, the first selected, none of
// them usable: the spell-card button starts nothing.
TEST_F(CharacterTest, DorviasSpellCardButtonDoesNothing)
{
    DorviaCharacter one;
    DorviaCharacter two;
    one.setup(argsFor(0));
    two.setup(argsFor(1, COLOUR_ANOTHER));
    PlayerActor& actor = *one.actor;
    // The fighters are linked both ways before the first update, and the loop also checks that the
    // opponent is never frozen.
    actor.opponent = two.actor.get();
    two.actor->opponent = &actor;
    // A fatal failure inside the helper would only leave the helper; the wrapper ends this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(expectUnusableSpellCards(actor.hud));
    for (int frame = 0; frame < 100; ++frame) {
        // The button is set again before each update, and the flags are read after each one, so a
        // cut-in that started and ended within the 100 frames would still be caught.
        actor.input->set(INPUT_SPELL_CARD);
        ASSERT_EQ(actor.update(), 0);
        ASSERT_EQ(two.actor->update(), 0);
        EXPECT_FALSE(actor.status.flags.test(ACTION_SPELL_CUTIN));
        EXPECT_FALSE(actor.status.flags.test(ACTION_SPELL_ACTIVE));
        EXPECT_FALSE(two.actor->status.flags.test(ACTION_FROZEN));
    }
    EXPECT_EQ(actor.spellIndex, -1);
    EXPECT_EQ(actor.spellTimeLeft, 0);
    EXPECT_EQ(actor.wantedMotion, MOTION_IDLE);
}
