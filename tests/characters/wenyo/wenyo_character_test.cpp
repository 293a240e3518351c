// Wenyo built on the fake back end from the generated data tree: the files
// each colour loads, her meshes and motions, the doll, her fighter numbers,
// pools, attacks, HUD, and a release that writes her data afresh.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "app/game_context.h"
#include "battle/bullets/barrage.h"
#include "battle/bullets/barragemanager.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_manager.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_checks.h"
#include "characters/common/character_fixture.h"
#include "characters/wenyo/wenyo_actor.h"
#include "characters/wenyo/wenyo_character.h"
#include "characters/wenyo/wenyo_kinds.h"
#include "characters/wenyo/wenyo_nine_shot_barrage.h"
#include "characters/wenyo/wenyo_one_ring_barrage.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"
#include "characters/wenyo/wenyo_six_shot_barrage.h"
#include "characters/wenyo/wenyo_straight_bullet.h"
#include "characters/wenyo/wenyo_three_ring_barrage.h"
#include "characters/wenyo/wenyo_three_shot_barrage.h"
#include "characters/wenyo/wenyo_two_ring_barrage.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"

// Each test runs the character's set-up and then reads its members, mostly comparing pointers: a
// mesh, a motion table, a launcher and the fighter must refer to the very same objects, not to
// equal copies. Expectations that come in rows, such as clips and attacks, are written as tables
// and handed to shared checks. The set-up also fills the global bullet and barrage lists of its
// player, and these outlive the character's release. A test that sets up more than once therefore
// releases the character first, then frees the lists, then builds again.
#define WENYO ".\\material\\character\\03_wenyo\\"

namespace {

// Body, book, face is also the order of the character's textures, which the mesh test indexes with
// its enum. The macro joins with the literal after it, so a name must follow it directly, without
// a comma.
const std::vector<std::string> NORMAL = {WENYO "wenyo_body.tga", WENYO "book.tga", WENYO "wenyo_face.tga"};
const std::vector<std::string> ANOTHER = {WENYO "wenyo_body_another.tga", WENYO "book.tga",
                                          WENYO "wenyo_face_another.tga"};

// A Texture object can exist without a device texture inside it, so both are checked.
bool loaded(const Texture* texture) { return texture != nullptr && texture->getTexture() != nullptr; }

// The test framework builds a new fixture for each test, so each starts with a newly constructed
// character that is not set up yet. actor() dereferences the fighter and casts it unchecked: call
// it only after a set-up that made one.
class WenyoCharacterTest : public CharacterTest {
protected:
    WenyoActor& actor() { return static_cast<WenyoActor&>(*wenyo.actor); }
    WenyoCharacter wenyo;
};

}  // namespace

TEST_F(WenyoCharacterTest, EveryFileHerDataNamesIsInTheDataTree)
{
    // No set-up is needed, as a new character's data already holds its file names. The count, 22
    // in all, catches a name that was dropped from the data; the check of the tree could not,
    // since it sees only the names it is given.
    const std::vector<const char*> files = namedFiles(wenyo.data);
    EXPECT_EQ(files.size(), 6u + 6u + 2u + 1u + 2u + 5u) << "the doll's two files among them";
    expectFilesInTree(files);
}

// Only body and face change colour; book and doll stay. The variant is the
// row of her table, so one outside it shows the normal colours.
TEST_F(WenyoCharacterTest, TheColourVariantPicksBodyAndFaceTheBookAndDollStay)
{
    // The rows with 2 and -1 lie just outside the two colours on either side and must load the
    // same files as the normal one.
    const struct {
        ColourVariant variant;
        const std::vector<std::string>& files;
    } cases[] = {{COLOUR_NORMAL, NORMAL}, {COLOUR_ANOTHER, ANOTHER}, {2, NORMAL}, {-1, NORMAL}};
    for (const auto& v : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << v.variant);
        WenyoCharacter one;
        // The first list changes with the variant, the second is the same nine files for each.
        // Together they make twelve textures, the total that the second set-up in the release test
        // counts again.
        expectSetupLoads(one, v.variant, v.files,
                         {WENYO "doll.tga", "./material/character/03_wenyo/03_eff_houjin.tga", WENYO "03_eff_01.tga",
                          WENYO "03_eff_02.tga", WENYO "namespace03.tga", WENYO "if_spell_0.tga",
                          WENYO "if_spell_1.tga", WENYO "if_spell_2.tga", WENYO "if_spell_3.tga"});
        for (const auto& texture : one.textures) EXPECT_TRUE(loaded(texture.get()));
        EXPECT_TRUE(loaded(one.doll.companionTexture.get()));
        // The release leaves the bullet and barrage lists standing, so they are freed separately
        // before the next variant is set up.
        one.release();
        freeLists();
    }
}

// Slot 0 of every mesh shows the face, slot 1 the body, slot 2 the book;
// every motion plays its mesh's frames.
TEST_F(WenyoCharacterTest, HerMeshesShowFaceBodyAndBookAndPlayHerClips)
{
    wenyo.setup(argsFor(0));
    // These index the character's textures, not the slots of a mesh, and the two orders differ:
    // the face is texture 2 but goes into slot 0.
    enum { BODY, BOOK, FACE };
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        SCOPED_TRACE(testing::Message() << "mesh " << m);
        const TextureList* list = wenyo.materialLists[m].get();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count, 3u);
        EXPECT_EQ(list->slots[0], wenyo.textures[FACE].get());
        EXPECT_EQ(list->slots[1], wenyo.textures[BODY].get());
        EXPECT_EQ(list->slots[2], wenyo.textures[BOOK].get());
        ASSERT_NE(wenyo.models[m], nullptr);
        EXPECT_NE(wenyo.models[m]->rootFrame, nullptr) << "the mesh file did not load";
    }
    // Each row gives the motion, its mesh, the clip within that mesh, the first and last frame and
    // the play count, where 0 repeats and 1 plays once. Clips of one mesh follow each other
    // without sharing a frame: the walking mesh is cut into 0 to 9, 10 to 50 and 51 to 60.
    const std::vector<MotionClip> motions = {
        {MOTION_IDLE, MESH_IDLE, 0, 0, 60, 0},         {MOTION_WALK_START, MESH_MOVE, 0, 0, 9, 1},
        {MOTION_WALK, MESH_MOVE, 1, 10, 50, 0},        {MOTION_WALK_STOP, MESH_MOVE, 2, 51, 60, 1},
        {MOTION_SPECIAL, MESH_ATTACK_A, 0, 0, 40, 1},  {MOTION_HIT_LIGHT, MESH_DAMAGE, 0, 0, 10, 1},
        {MOTION_HIT_HEAVY, MESH_DAMAGE, 1, 11, 40, 1}, {MOTION_KNOCKDOWN, MESH_DAMAGE, 2, 41, 99, 1},
        {MOTION_MELEE1, MESH_ATTACK_S, 0, 0, 15, 1},   {MOTION_MELEE2, MESH_ATTACK_S, 1, 16, 30, 1},
        {MOTION_MELEE3, MESH_ATTACK_S, 2, 31, 60, 1},  {MOTION_SPELL, MESH_SPELL, 0, 0, 90, 1},
    };
    expectMotionClips(wenyo, motions);
}

// The doll: its own texture, one-slot list and set, one clip repeating
// frames 0 to 60, its model, a one-entry motion table and an instance,
// which the fighter draws beside her body.
TEST_F(WenyoCharacterTest, TheDollIsBuiltBesideTheFighterAndLinkedToIt)
{
    wenyo.setup(argsFor(0, COLOUR_ANOTHER));
    // The checks follow the chain link by link: the texture sits in the list, the list in the set,
    // the model uses the clip table, the motion table names the model and the instance plays the
    // motion table.
    const CompanionBlock& doll = wenyo.doll;
    ASSERT_NE(doll.companionMaterialList, nullptr);
    ASSERT_EQ(doll.companionMaterialList->count, 1u);
    EXPECT_EQ(doll.companionMaterialList->slots[0], doll.companionTexture.get());
    ASSERT_NE(doll.companionTextureSet, nullptr);
    ASSERT_EQ(doll.companionTextureSet->count, 1u);
    EXPECT_EQ(doll.companionTextureSet->items[0], doll.companionMaterialList.get());
    const ClipRangeTable* clip = doll.companionClipTable.get();
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->count, 1);
    EXPECT_DOUBLE_EQ(clip->startTimes[0], 0.0);
    // Clip times are frame numbers times 0.008, so the last frame, 60, ends the clip at 0.48.
    EXPECT_DOUBLE_EQ(clip->endTimes[0], 60 * 0.008);
    EXPECT_EQ(clip->playCounts[0], 0);
    ASSERT_NE(doll.companionMesh, nullptr);
    EXPECT_NE(doll.companionMesh->rootFrame, nullptr) << "the doll's model did not load";
    EXPECT_EQ(doll.companionMesh->clipTable, clip);
    const MotionTable* motions = doll.companionMotionTable.get();
    ASSERT_NE(motions, nullptr);
    ASSERT_EQ(motions->count, 1u);
    EXPECT_EQ(motions->models[0], doll.companionMesh.get());
    // The motion table's arrays run in parallel: entry 0 plays clip 0 of model 0, and it is the
    // current entry.
    EXPECT_EQ(motions->clips[0], 0);
    EXPECT_EQ(motions->current, 0);
    ASSERT_NE(doll.companionInstance, nullptr);
    EXPECT_EQ(doll.companionInstance->motionTable, motions);

    ASSERT_NE(wenyo.actor, nullptr);
    // Comparing the dynamic type is what justifies the unchecked cast in actor() on the next line.
    EXPECT_EQ(typeid(*wenyo.actor), typeid(WenyoActor));
    EXPECT_EQ(actor().companionModel, doll.companionInstance.get());
    // The companion has to be a second object. Were it the fighter's own graphic, the body would
    // stand in for the doll.
    EXPECT_NE(actor().companionModel, static_cast<Object3D*>(actor().status.graphic));
}

TEST_F(WenyoCharacterTest, TheFighterHasHerNumbersCircleAndHud)
{
    // The second player is used on purpose: a set-up that ignored the player index would bind the
    // first player's keys and fail below.
    wenyo.setup(argsFor(1));
    expectFighterNumbers(wenyo, {0.2f, 0.7f, 450, 1024});
    const PlayerActor& a = actor();
    EXPECT_EQ(a.binding, &keys[1]);
    EXPECT_FLOAT_EQ(a.slowSpeed, 0.1f);
    EXPECT_FLOAT_EQ(a.dashSpeed, 0.4f);
    expectUnusableSpellCards(a.hud);
}

// Shots take straight bullets, specials orbit bullets; 2048 bullet slots
// for the two pools of 1024 and one slot for each of the six barrages.
TEST_F(WenyoCharacterTest, HerPoolsAttacksAndListsHaveHerClassesSizesAndCooldowns)
{
    wenyo.setup(argsFor(0));
    ASSERT_EQ(wenyo.planePools.count, 2u);
    ASSERT_EQ(wenyo.bulletPools.count, 2u);
    // One kind number indexes the plane pools, the bullet pools and the effect textures alike, so
    // the three must keep the same order.
    for (std::uint32_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        expectPoolsOfKind(wenyo, k);
        EXPECT_TRUE(loaded(wenyo.effectTextures.at(k)));
    }
    const OwnedTable<Bullet>& straight = *wenyo.bulletPools.at(WENYO_BULLET_STRAIGHT);
    const OwnedTable<Bullet>& orbit = *wenyo.bulletPools.at(WENYO_BULLET_ORBIT);
    // The first and last bullet stand for the whole pool of 1024.
    for (std::uint32_t i : {0u, 1023u}) {
        EXPECT_EQ(typeid(*straight.at(i)), typeid(WenyoStraightBullet));
        EXPECT_EQ(typeid(*orbit.at(i)), typeid(WenyoOrbitBullet));
        EXPECT_FLOAT_EQ(orbit.at(i)->status.halfSize, 0.5f);
        EXPECT_FLOAT_EQ(orbit.at(i)->status.height, 0.5f);
    }
    EXPECT_EQ(bulletManagers[0]->capacity, 2048u);
    EXPECT_EQ(barragemanagers[0]->capacity, 6u);

    // Each row gives the group, the level, the barrage class, its bullets and the launcher's
    // cooldown in frames. Group 0 holds the shots, with three more bullets per level, and group 1
    // the specials, with ten more per level.
    const std::vector<Attack> attacks = {
        {0, 0, typeid(WenyoThreeShotBarrage), 3, 15},  {0, 1, typeid(WenyoSixShotBarrage), 6, 15},
        {0, 2, typeid(WenyoNineShotBarrage), 9, 15},   {1, 0, typeid(WenyoOneRingBarrage), 10, 60},
        {1, 1, typeid(WenyoTwoRingBarrage), 20, 60},   {1, 2, typeid(WenyoThreeRingBarrage), 30, 60},
    };
    ASSERT_EQ(wenyo.barrageGroups.count, 2u);
    expectAttacks(wenyo, attacks);
    // The fighter presses the character's own launchers.
    const PlayerActor& a = actor();
    for (const auto& at : attacks) {
        SCOPED_TRACE(testing::Message() << "group " << at.group << " level " << at.level);
        const Launcher* launcher = wenyo.launcherGroups.at(at.group)->at(at.level);
        // Equal pointers mean that the cooldowns and barrages checked above are the ones the
        // fighter really fires.
        EXPECT_EQ((at.group == 0 ? a.shotLaunchers : a.specialLaunchers).at(at.level), launcher);
    }
    EXPECT_EQ(a.shotLaunchers.count, 3u);
    EXPECT_EQ(a.specialLaunchers.count, 3u);
    EXPECT_EQ(a.spellLaunchers.count, 0u);
}

// The release frees everything, the doll's pieces too, and writes her data
// afresh: a second set-up of the same object builds the same character.
TEST_F(WenyoCharacterTest, AfterAReleaseHerDataIsHersAgainAndBuildsTheSameCharacter)
{
    wenyo.setup(argsFor(0));
    // Kept to show after the release that the global list is still the same object.
    BulletManager* firstList = bulletManagers[0];
    // Whatever wrote over the data meanwhile.
    wenyo.data.walkSpeed = 9;
    // These writes come after the set-up, so the first build is unaffected. If the release did not
    // restore the data, the second set-up would look for this file.
    wenyo.data.meshPaths[MESH_IDLE] = "nowhere.x";
    wenyo.data.companion.meshPath = nullptr;
    wenyo.data.specialCooldowns[2] = 1;
    wenyo.data.planeScales[1] = 3;
    wenyo.release();
    EXPECT_EQ(wenyo.actor, nullptr);
    EXPECT_EQ(wenyo.models[MESH_IDLE], nullptr);
    EXPECT_EQ(wenyo.bulletPools.items, nullptr);
    EXPECT_EQ(wenyo.barrageGroups.items, nullptr);
    EXPECT_EQ(wenyo.graphicStock, nullptr);
    EXPECT_EQ(wenyo.bulletStock, nullptr);
    const CompanionBlock& doll = wenyo.doll;
    EXPECT_TRUE(doll.companionTexture == nullptr && doll.companionMaterialList == nullptr &&
                doll.companionTextureSet == nullptr && doll.companionMesh == nullptr &&
                doll.companionClipTable == nullptr && doll.companionMotionTable == nullptr &&
                doll.companionInstance == nullptr);
    EXPECT_EQ(bulletManagers[0], firstList) << "the list is the battle scene's";

    // A newly constructed character supplies the reference values, so most of the expected data
    // need not be repeated here.
    const WenyoCharacter fresh;
    EXPECT_FLOAT_EQ(wenyo.data.walkSpeed, fresh.data.walkSpeed);
    EXPECT_STREQ(wenyo.data.meshPaths[MESH_IDLE], fresh.data.meshPaths[MESH_IDLE]);
    EXPECT_STREQ(wenyo.data.companion.meshPath, fresh.data.companion.meshPath);
    EXPECT_EQ(wenyo.data.specialCooldowns[2], 60);
    EXPECT_FLOAT_EQ(wenyo.data.planeScales[1], 1.0f);

    freeLists();
    // Drops the loads recorded so far, so that the count below covers the second set-up alone: 3 +
    // 1 + 1 + 2 + 5 = 12 textures.
    forget();
    wenyo.setup(argsFor(0));
    EXPECT_EQ(texturesLoaded().size(), 3u + 1u + 1u + 2u + 5u);
    ASSERT_NE(wenyo.actor, nullptr);
    EXPECT_FLOAT_EQ(wenyo.actor->status.speed, 0.2f);
    EXPECT_NE(wenyo.models[MESH_IDLE]->rootFrame, nullptr);
    EXPECT_EQ(actor().companionModel, wenyo.doll.companionInstance.get());
    // The cooldown of 1 written above has left no trace: the rebuilt launcher has 60 again.
    EXPECT_EQ(wenyo.launcherGroups.at(1)->at(2)->cooldownReset, 60);
    EXPECT_EQ(bulletManagers[0]->capacity, 2048u);
}

// Without the doll's model file the doll's instance has nothing to play: it
// is no companion, and the fighter places and draws the body alone.
TEST_F(WenyoCharacterTest, WithoutTheDollsModelFileSheHasNoCompanionAndIsDrawnAlone)
{
    // The file has to be gone before the set-up, which is when the models are read.
    useTreeWithout({"03_wenyo/03_doll_taiki.x"});
    wenyo.setup(argsFor(0));
    ASSERT_NE(wenyo.actor, nullptr);
    ASSERT_NE(wenyo.doll.companionInstance, nullptr);
    // The instance is still built, but its motion table has no model. The fighter's companion
    // pointer therefore stays null, and placing and drawing skip the doll.
    EXPECT_EQ(wenyo.doll.companionMotionTable->models[0], nullptr);
    EXPECT_EQ(actor().companionModel, nullptr);
    EXPECT_NE(wenyo.models[MESH_IDLE]->rootFrame, nullptr);
    forget();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(actor().placeModel(), 0);
        EXPECT_EQ(actor().draw(&drawList), 0);
        // Drawing the list also empties it, so each of the three frames must queue exactly one
        // object again, the body.
        ASSERT_EQ(drawList.count(), 1);
        EXPECT_EQ(drawList.at(0), wenyo.modelInstance.get());
        drawList.drawAll();
    }
    EXPECT_FALSE(host.log().named("DrawIndexedPrimitive").empty()) << "the body is drawn";
}
