// What Kesta's set-up builds from her data: the files, pools, classes,
// numbers and HUD values, per player and colour variant, and a release that
// leaves nothing behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "battle/bullets/launcher.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character_fixture.h"
#include "characters/common/test_descriptors.h"
#include "app/game_context.h"
#include "characters/kesta/kesta_actor.h"
#include "characters/kesta/kesta_character.h"
#include "characters/kesta/kesta_first_spell_barrage.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_homing_four_barrage.h"
#include "characters/kesta/kesta_homing_pair_barrage.h"
#include "characters/kesta/kesta_homing_six_barrage.h"
#include "characters/kesta/kesta_nine_way_barrage.h"
#include "characters/kesta/kesta_parallel_shot_barrage.h"
#include "characters/kesta/kesta_pillar_bullet.h"
#include "characters/kesta/kesta_pillar_field_barrage.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_rising_bullet2.h"
#include "characters/kesta/kesta_second_spell_barrage.h"
#include "characters/kesta/kesta_seven_way_barrage.h"
#include "characters/kesta/kesta_straight_bullet.h"
#include "media/graphics/board.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/texture_region.h"
#include "media/graphics/x_model.h"
#include "platform/fs/path_lookup.h"

namespace {

// Expands to a string literal, which joins with the file name written after it into one path.
#define FOLDER ".\\material\\character\\01_kesta\\"

// Both parts count: the wrapper object can exist while the texture inside it is null.
bool loaded(const Texture* texture) { return texture != nullptr && texture->getTexture() != nullptr; }

// What one kind of effect plane should come out as. The width is that of its image region, the
// height is 128 for each kind, and the scale applies to both x and y.
struct PlaneKind {
    const char* image;
    int width;
    std::uint32_t planes;
    float scale;
};
// The order is the kind number, which indexes the textures, regions, boards, pools and stock
// capacities alike.
const PlaneKind PLANE_KINDS[] = {
    {FOLDER "01_eff_02.tga", 128, 4096, 1.0f},
    {FOLDER "blt_zab_00.tga", 128, 256, 1.0f},
    {FOLDER "blt_zab_01.tga", 128, 768, 1.0f},
    {FOLDER "01_eff_03.tga", 32, 4096, 2.0f},
};

// The concrete class and the pool size expected for one kind of bullet.
struct BulletKind {
    std::type_index type;
    std::uint32_t objects;
};
// In order of kind number. The sizes add up to 512 + 256 + 10 + 10 + 2048 = 2836, the capacity
// expected of the player's bullet manager.
const BulletKind BULLET_KINDS[] = {
    {typeid(KestaStraightBullet), 512}, {typeid(KestaHomingBullet), 256}, {typeid(KestaRisingBullet), 10},
    {typeid(KestaRisingBullet2), 10},   {typeid(KestaPillarBullet), 2048},
};

// The barrage class and the bullet count expected for one level of one attack.
struct AttackLevel {
    std::type_index type;
    std::uint32_t bullets;
};
// Shot, special, spell; levels (cards) 0, 1, 2.
const AttackLevel ATTACKS[3][3] = {
    {{typeid(KestaParallelShotBarrage), 3}, {typeid(KestaSevenWayBarrage), 7}, {typeid(KestaNineWayBarrage), 9}},
    {{typeid(KestaHomingPairBarrage), 2}, {typeid(KestaHomingFourBarrage), 4}, {typeid(KestaHomingSixBarrage), 6}},
    {{typeid(KestaFirstSpellBarrage), 2}, {typeid(KestaSecondSpellBarrage), 2}, {typeid(KestaPillarFieldBarrage), 130}},
};
// Indexed by group, not by level: all three levels of a group share one reset value, 15 for shots,
// 180 for specials and 60 for spells.
const std::int32_t COOLDOWNS[3] = {15, 180, 60};

// Start and end are frame numbers; the clip table holds them as times, at 0.008 per frame.
struct Clip {
    int start, end, playCount;
};
// Per mesh: its file, the textures of its three material slots, its clips.
struct Mesh {
    const char* file;
    // Indices into the character's textures, in slot order: {2, 0, 1} puts texture 2 in slot 0,
    // texture 0 in slot 1 and texture 1 in slot 2.
    int materials[3];
    std::vector<Clip> clips;
};
// In order of mesh number, the same number by which STANDARD_MOTIONS names a mesh.
const Mesh MESHES[CHARACTER_MESH_COUNT] = {
    {FOLDER "01_taiki.x", {0, 1, 2}, {{0, 60, 0}}},
    {FOLDER "01_move.x", {2, 0, 1}, {{0, 10, 1}, {11, 50, 0}, {51, 60, 1}}},
    {FOLDER "01_atk_a.x", {2, 0, 1}, {{0, 40, 1}}},
    {FOLDER "01_dmg.x", {2, 0, 1}, {{0, 10, 1}, {11, 40, 1}, {41, 100, 1}}},
    {FOLDER "01_atk_s.x", {0, 1, 2}, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
    {FOLDER "01_spell.x", {2, 0, 1}, {{0, 90, 0}}},
};

const char* const HUD_IMAGES[HUD_IMAGE_COUNT] = {FOLDER "if_name.tga", FOLDER "if_spell_0.tga",
                                                 FOLDER "if_spell_1.tga", FOLDER "if_spell_2.tga",
                                                 FOLDER "if_spell_3.tga"};

// Leaves the set-up to each test, since they differ in player and colour, and some have work to do
// before it.
class KestaCharacterTest : public CharacterTest {
protected:
    KestaCharacter kesta;
};

}  // namespace

// Works on the descriptor alone, without a set-up, so a wrong path is reported by name rather than
// as a texture or mesh that failed to load.
TEST_F(KestaCharacterTest, EveryFileTheDataNamesIsInTheDataTree)
{
    const CharacterDescriptor& d = kesta.data;
    std::vector<const char*> paths = {d.companion.texturePath, d.companion.meshPath, d.circlePath};
    for (const auto& row : d.texturePaths) paths.insert(paths.end(), std::begin(row), std::end(row));
    paths.insert(paths.end(), std::begin(d.meshPaths), std::end(d.meshPaths));
    // The effect paths are taken up to the descriptor's own count of plane kinds.
    paths.insert(paths.end(), d.effectPaths, d.effectPaths + d.planeKindCount);
    paths.insert(paths.end(), std::begin(d.hudImagePaths), std::end(d.hudImagePaths));
    // Three single paths, six textures, six meshes, four effects and five HUD images make 24.
    // Without this check an empty table would pass the loop below unnoticed.
    EXPECT_EQ(paths.size(), 3u + 6 + 6 + 4 + 5);
    for (const char* path : paths) {
        // Stops at a null path before it is looked up or printed.
        ASSERT_NE(path, nullptr);
        EXPECT_TRUE(plat::fs::fileExists(path)) << path;
    }
}

TEST_F(KestaCharacterTest, TheSetUpBuildsHerPlanesBulletsAndLists)
{
    kesta.setup(argsFor(0));

    ASSERT_NE(bulletManagers[0], nullptr);
    ASSERT_NE(barragemanagers[0], nullptr);
    EXPECT_EQ(bulletManagers[0]->capacity, 2836u);
    // Three groups of three barrages, one place for each.
    EXPECT_EQ(barragemanagers[0]->capacity, 9u);

    // The counts are asserted first because the loop indexes by them.
    ASSERT_EQ(kesta.planePools.count, 4u);
    ASSERT_EQ(kesta.graphicStock->kinds, 4u);
    for (std::uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "plane kind " << k);
        const PlaneKind& want = PLANE_KINDS[k];
        EXPECT_TRUE(loaded(kesta.effectTextures.at(k)));
        EXPECT_EQ(kesta.effectRegions.at(k)->width, want.width);
        EXPECT_EQ(kesta.effectRegions.at(k)->height, 128);
        EXPECT_EQ(kesta.effectBoards.at(k)->billboard, 1);
        const OwnedTable<BillboardQuad>& pool = *kesta.planePools.at(k);
        ASSERT_EQ(pool.count, want.planes);
        EXPECT_EQ(kesta.graphicStock->capacity[k], want.planes);
        // The first and last planes stand for the whole pool, which holds up to 4096.
        for (std::uint32_t i : {0u, want.planes - 1}) {
            EXPECT_EQ(pool.at(i)->templateBoard, kesta.effectBoards.at(k));
            EXPECT_FLOAT_EQ(pool.at(i)->getScaleMatrix().m[0][0], want.scale);
            EXPECT_FLOAT_EQ(pool.at(i)->getScaleMatrix().m[1][1], want.scale);
        }
    }

    ASSERT_EQ(kesta.bulletPools.count, 5u);
    ASSERT_EQ(kesta.bulletStock->kinds, 5u);
    for (std::uint32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(testing::Message() << "bullet kind " << k);
        const OwnedTable<Bullet>& pool = *kesta.bulletPools.at(k);
        ASSERT_EQ(pool.count, BULLET_KINDS[k].objects);
        EXPECT_EQ(kesta.bulletStock->capacity[k], BULLET_KINDS[k].objects);
        for (std::uint32_t i : {0u, pool.count - 1}) {
            // Applied to the object and not the pointer, typeid gives the class actually built,
            // not the Bullet base.
            EXPECT_EQ(std::type_index(typeid(*pool.at(i))), BULLET_KINDS[k].type);
            // All kinds of bullet take their planes from the one stock of this character.
            EXPECT_EQ(pool.at(i)->graphicStock, kesta.graphicStock.get());
        }
    }

    const PlayerActor& actor = *kesta.actor;
    // In the same order as the rows of ATTACKS and the character's barrage groups, so one index g
    // serves all three.
    const LauncherGroup* groups[3] = {&actor.shotLaunchers, &actor.specialLaunchers, &actor.spellLaunchers};
    for (std::uint32_t g = 0; g < 3; ++g) {
        ASSERT_EQ(groups[g]->count, 3u);
        for (std::uint32_t level = 0; level < 3; ++level) {
            SCOPED_TRACE(testing::Message() << "group " << g << " level " << level);
            const Barrage& barrage = *kesta.barrageGroups.at(g)->at(level);
            EXPECT_EQ(std::type_index(typeid(barrage)), ATTACKS[g][level].type);
            EXPECT_EQ(barrage.count, ATTACKS[g][level].bullets);
            EXPECT_EQ(barrage.bulletManager, bulletManagers[0]);
            const Launcher& launcher = *groups[g]->at(level);
            // Compared by address: the launcher must hold the very barrage kept at the same group
            // and level.
            EXPECT_EQ(launcher.barrage, &barrage);
            EXPECT_EQ(launcher.manager, barragemanagers[0]);
            EXPECT_EQ(launcher.cooldownReset, COOLDOWNS[g]);
            // Nothing is cooling down at the start, so each launcher is ready at once.
            EXPECT_EQ(launcher.cooldown, 0u);
        }
    }
}

TEST_F(KestaCharacterTest, TheFighterIsAKestaActorWithHerNumbersOrbCircleAndHud)
{
    // Set up as player 1, so the key binding has to follow the player number and cannot pass by
    // defaulting to the first.
    kesta.setup(argsFor(1));
    // A checked cast, which confirms the type that other tests assume with static_cast.
    const auto* actor = dynamic_cast<const KestaActor*>(kesta.actor.get());
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->binding, &keys[1]);
    EXPECT_EQ(actor->status.graphic, kesta.modelInstance.get());
    EXPECT_EQ(actor->status.graphicKind, GRAPHIC_MODEL);
    EXPECT_FLOAT_EQ(actor->status.speed, 0.25f);
    EXPECT_FLOAT_EQ(actor->status.turnSpeed, 0.7f);
    // Half the normal speed of 0.25 when slow, and twice that speed when dashing.
    EXPECT_FLOAT_EQ(actor->slowSpeed, 0.125f);
    EXPECT_FLOAT_EQ(actor->dashSpeed, 0.5f);
    EXPECT_FLOAT_EQ(actor->status.halfSize, 0.5f);
    EXPECT_FLOAT_EQ(actor->status.height, 1.5f);
    EXPECT_EQ(actor->status.life, 10000);
    EXPECT_EQ(actor->status.power, 400);
    EXPECT_EQ(actor->level, 0);
    // No card is running at the start, so the special button fires the special of level 0.
    EXPECT_EQ(actor->spellIndex, -1);
    ASSERT_NE(kesta.orb.companionInstance, nullptr);
    EXPECT_EQ(actor->companionModel, kesta.orb.companionInstance.get());
    EXPECT_TRUE(loaded(actor->circleTexture.get()));
    EXPECT_EQ(actor->circleRegion->width, 512);
    EXPECT_EQ(actor->circleRegion->height, 512);
    for (const auto& quad : actor->circleQuads) EXPECT_NE(quad, nullptr);

    const HudPanel& hud = *actor->hud;
    const int durations[3] = {900, 900, 1200};
    // Only the third card can be used at the start, which agrees with the selected index of 2
    // checked below.
    const int available[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(hud.spellDuration[k], durations[k]) << k;
        EXPECT_EQ(hud.spellAvailable[k], available[k]) << k;
    }
    EXPECT_EQ(hud.selectedSpell, 2);
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) EXPECT_TRUE(loaded(hud.textures[i])) << HUD_IMAGES[i];
}

TEST_F(KestaCharacterTest, HerMeshesShowHerTexturesAndPlayHerClips)
{
    kesta.setup(argsFor(0));
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        SCOPED_TRACE(MESHES[m].file);
        for (std::uint32_t j = 0; j < 3; ++j)
            EXPECT_EQ(kesta.materialLists[m]->slot(j), kesta.textures[MESHES[m].materials[j]].get());
        // The clip table is linked to a model only once its mesh has loaded, so a null here means
        // the file failed.
        ASSERT_NE(kesta.models[m]->clipTable, nullptr) << "the mesh did not load";
        const ClipRangeTable& clips = *kesta.clipTables[m];
        ASSERT_EQ(clips.count, static_cast<int>(MESHES[m].clips.size()));
        for (int i = 0; i < clips.count; ++i) {
            // Frames become times: the clip from 11 to 50 runs from 0.088 to 0.4.
            EXPECT_DOUBLE_EQ(clips.startTimes[i], MESHES[m].clips[i].start * 0.008);
            EXPECT_DOUBLE_EQ(clips.endTimes[i], MESHES[m].clips[i].end * 0.008);
            EXPECT_EQ(clips.playCounts[i], MESHES[m].clips[i].playCount);
        }
    }
    for (std::uint32_t i = 0; i < MOTION_COUNT; ++i) {
        // Each motion is a pair of model and clip, and both must match the shared table: the model
        // by address, the clip by its number within that mesh.
        EXPECT_EQ(kesta.motionTable->models[i], kesta.models[STANDARD_MOTIONS[i].mesh].get()) << i;
        EXPECT_EQ(kesta.motionTable->clips[i], STANDARD_MOTIONS[i].clip) << i;
    }

    const CompanionBlock& orb = kesta.orb;
    EXPECT_TRUE(loaded(orb.companionTexture.get()));
    EXPECT_EQ(orb.companionMaterialList->slot(0), orb.companionTexture.get());
    ASSERT_EQ(orb.companionClipTable->count, 1);
    EXPECT_DOUBLE_EQ(orb.companionClipTable->startTimes[0], 0.0);
    // The orb has a single clip of 100 frames, which ends at 0.8.
    EXPECT_DOUBLE_EQ(orb.companionClipTable->endTimes[0], 100 * 0.008);
    EXPECT_EQ(orb.companionClipTable->playCounts[0], 0);
    ASSERT_EQ(orb.companionMotionTable->count, 1u);
    EXPECT_EQ(orb.companionMotionTable->models[0], orb.companionMesh.get());
    EXPECT_NE(orb.companionMesh->clipTable, nullptr) << "the orb did not load";
    EXPECT_EQ(orb.companionInstance->motionTable, orb.companionMotionTable.get());
}

// Only the body changes: the item, the face and the orb look the same in
// both colours, and a variant outside the table shows the other colours
// as any non-normal one does.
TEST_F(KestaCharacterTest, OnlyTheBodyImageFollowsTheColourVariant)
{
    // Variant 0 alone gives the normal body. 1 and 2, a negative number and the largest int all
    // give the other image, so no value may index past the table.
    const struct {
        ColourVariant variant;
        const char* body;
    } cases[] = {{0, FOLDER "kesta.tga"},       {1, FOLDER "kesta_another.tga"}, {2, FOLDER "kesta_another.tga"},
                 {-1, FOLDER "kesta_another.tga"}, {2147483647, FOLDER "kesta_another.tga"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        // Clears what was recorded so far, so that the loads read below belong to this round's
        // set-up.
        forget();
        kesta.setup(argsFor(0, c.variant));
        const std::vector<std::string> loads = texturesLoaded();
        // Guards the range taken next, which would run past the end of a shorter list.
        ASSERT_GE(loads.size(), 4u);
        // The order of loading counts too: body, item, face, then the orb's texture.
        const std::vector<std::string> first(loads.begin(), loads.begin() + 4);
        EXPECT_EQ(first, (std::vector<std::string>{c.body, FOLDER "kesta_harai.tga", FOLDER "kesta_face.tga",
                                                   FOLDER "maga.tga"}));
        for (const auto& texture : kesta.textures) EXPECT_TRUE(loaded(texture.get()));
        // The character goes first and the lists after it, since a release leaves them in place.
        // Both must be gone before the next round builds for the same player.
        kesta.release();
        freeLists();
    }
}

// Both players may pick her: two characters, each with its own pools,
// lists and fighter, aimed at each other.
TEST_F(KestaCharacterTest, TwoPlayersGetTwoIndependentKestas)
{
    // A local object, so it is destroyed at the end of the test, before the fixture's own
    // character.
    KestaCharacter second;
    kesta.setup(argsFor(0, COLOUR_NORMAL));
    second.setup(argsFor(1, COLOUR_ANOTHER));
    ASSERT_NE(bulletManagers[1], nullptr);
    EXPECT_NE(bulletManagers[0], bulletManagers[1]);
    EXPECT_NE(barragemanagers[0], barragemanagers[1]);
    EXPECT_NE(kesta.actor.get(), second.actor.get());
    EXPECT_NE(kesta.bulletStock.get(), second.bulletStock.get());
    EXPECT_NE(kesta.orb.companionInstance.get(), second.orb.companionInstance.get());
    EXPECT_EQ(static_cast<KestaActor&>(*second.actor).companionModel, second.orb.companionInstance.get());
    const Character* players[2] = {&kesta, &second};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        // The last bullet kind and, below, the last barrage of the last group are taken as samples
        // of what the set-up connects.
        const Bullet& bullet = *players[p]->bulletPools.at(4)->at(0);
        EXPECT_EQ(bullet.ownerPose, &poses[p]);
        // With two players, 1 - p is the opponent: player 0 aims at pose 1, and player 1 at pose
        // 0.
        EXPECT_EQ(bullet.targetPose, &poses[1 - p]);
        const Barrage& barrage = *players[p]->barrageGroups.at(2)->at(2);
        EXPECT_EQ(barrage.ownerPose, &poses[p]);
        EXPECT_EQ(barrage.targetPose, &poses[1 - p]);
        EXPECT_EQ(barrage.bulletManager, bulletManagers[p]);
        EXPECT_EQ(players[p]->launcherGroups.at(0)->at(0)->manager, barragemanagers[p]);
    }
    // The textures are not shared either; each character loads its own.
    EXPECT_NE(kesta.textures[0]->getTexture(), second.textures[0]->getTexture());
}

TEST_F(KestaCharacterTest, TheReleaseLeavesHerAsConstructedAndTheListsToTheScene)
{
    EXPECT_TRUE(characterIsEmpty(kesta, kesta.orb));
    // A release before any set-up must do no harm, and the set-up after it must still work.
    kesta.release();
    kesta.setup(argsFor(0));
    // Shows that the emptiness check can fail, so its success after the release means something.
    EXPECT_FALSE(characterIsEmpty(kesta, kesta.orb));
    kesta.release();
    EXPECT_TRUE(characterIsEmpty(kesta, kesta.orb));
    // The lists are still the scene's to free.
    EXPECT_EQ(bulletManagers[0]->capacity, 2836u);
    EXPECT_EQ(barragemanagers[0]->capacity, 9u);
    // A second release in a row finds nothing left and changes nothing.
    kesta.release();
    EXPECT_TRUE(characterIsEmpty(kesta, kesta.orb));
    // A release leaves the data alone.
    EXPECT_EQ(kesta.data.bulletStockSizes[4], 2048);
    freeLists();

    // Deleted through the base, set up and never released: freed all the same.
    std::unique_ptr<Character> other(new KestaCharacter);
    static_cast<KestaCharacter&>(*other).setup(argsFor(1));
    // Destroys a KestaCharacter through a Character pointer, which relies on the base having a
    // virtual destructor.
    other.reset();
}

TEST_F(KestaCharacterTest, WithoutHerOrbsModelSheHasNoCompanionAndIsDrawnAlone)
{
    // Has to come before the set-up, which is when the files are read.
    useTreeWithout({"01_kesta/magatama.x"});
    kesta.setup(argsFor(0));
    auto& actor = static_cast<KestaActor&>(*kesta.actor);
    // The instance is still made, but the actor is not given it. A caller must therefore test the
    // actor's companionModel, not the orb's instance, to know whether there is an orb to draw.
    EXPECT_NE(kesta.orb.companionInstance, nullptr);
    EXPECT_EQ(actor.companionModel, nullptr);
    EXPECT_EQ(actor.placeModel(), 0);
    DrawList list(8);
    actor.draw(&list);
    // The body is the only entry, so drawing copes with the missing orb after a real set-up as
    // well as on a bare actor.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0), kesta.modelInstance.get());
}
