/*
 * Builds two character descriptors that drive the common set-up with test classes in place of real
 * bullets, barrages and actors, and tells whether a character holds anything built. Each builder
 * starts from a default descriptor and fills in what its shape needs, leaving the other fields at
 * their defaults. The arrays are parallel: one index picks a mesh, plane kind, bullet kind or
 * attack group in all the tables that belong to it.
 */
#include "test_descriptors.h"

#include "battle/bullets/bullet_graphic_stock.h"
#include "battle/bullets/bullet_stock.h"
#include "media/graphics/clip_range_table.h"
#include "media/graphics/model_instance.h"
#include "media/graphics/motion_table.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_list.h"
#include "media/graphics/x_model.h"
#include "media/util/pointer_array.h"

#include "test_classes.h"

namespace {

constexpr MeshClips ONE_CLIP{1, {{0, 60, 0}}};
// The leading number has to match the ranges listed. The three ranges follow on from each other
// without overlapping.
constexpr MeshClips THREE_CLIPS{3, {{0, 10, 1}, {11, 40, 1}, {41, 100, 1}}};

// The path macros rely on the joining of adjacent string literals, so a literal must follow them
// and the closing separator must stay.
#define KESTA ".\\material\\character\\01_kesta\\"
#define FIUNA ".\\material\\character\\04_fiuna\\"

// The array reference rejects a list longer than HUD_IMAGE_COUNT at compile time; a shorter one
// leaves null pointers at the end. The braced array is temporary, but the literals it points to
// live on.
void fillHud(CharacterDescriptor& d, const char* const (&paths)[HUD_IMAGE_COUNT])
{
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) d.hudImagePaths[i] = paths[i];
}

}  // namespace

CharacterDescriptor kestaShaped(Pools pools)
{
    // Few shrinks the plane and bullet stocks and nothing else. The barrage sizes stay, so the
    // largest one, 130, asks for far more than the 2 bullets its kind then has.
    const bool few = pools == Pools::Few;
    CharacterDescriptor d;
    d.texturePaths[0][0] = KESTA "kesta.tga";
    d.texturePaths[1][0] = KESTA "kesta_another.tga";
    // Both rows share slots 1 and 2, so the two colour variants differ in slot 0 alone.
    for (int row = 0; row < 2; ++row) {
        d.texturePaths[row][1] = KESTA "kesta_harai.tga";
        d.texturePaths[row][2] = KESTA "kesta_face.tga";
    }
    d.anyOtherVariantIsAnother = true;
    // Listed in the order of the mesh indices, since the loop below pairs each path with its clips
    // and material map by position.
    const char* const meshes[] = {KESTA "01_taiki.x", KESTA "01_move.x",  KESTA "01_atk_a.x",
                                  KESTA "01_dmg.x",   KESTA "01_atk_s.x", KESTA "01_spell.x"};
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = meshes[m];
        const bool first = m == MESH_IDLE || m == MESH_ATTACK_S;
        // The idle and second attack meshes map 0, 1, 2 straight through; for the others (j + 2) %
        // 3 gives 2, 0, 1.
        for (std::uint32_t j = 0; j < 3; ++j) d.materialTextures[m][j] = first ? j : (j + 2) % 3;
        const bool three = m == MESH_MOVE || m == MESH_DAMAGE || m == MESH_ATTACK_S;
        d.meshClips[m] = three ? THREE_CLIPS : ONE_CLIP;
    }
    d.companion = {KESTA "maga.tga", KESTA "magatama.x",
                   {0, 100, 0}};
    // The actor class and the link function belong together: link() casts the actor to
    // CompanionActor unchecked, so another actor class here would make that cast invalid.
    d.actorClass = actorClass<CompanionActor>;
    d.linkCompanion = &CompanionActor::link;
    d.walkSpeed = 0.25f;
    d.turnSpeed = 0.7f;
    d.power = 400;
    d.circlePath = "./material/character/01_kesta/01_eff_houjin.tga";
    d.circleSide = 512;

    d.planeKindCount = 4;
    const char* const effects[] = {KESTA "01_eff_02.tga", KESTA "blt_zab_00.tga", KESTA "blt_zab_01.tga",
                                   KESTA "01_eff_03.tga"};
    const std::int32_t planes[] = {4096, 256, 768, 4096};
    const std::int32_t fewPlanes[] = {3, 2, 2, 3};
    for (int k = 0; k < 4; ++k) {
        d.effectPaths[k] = effects[k];
        // Kind 3 takes a strip 32 wide and 128 high, the other kinds a 128 square.
        d.effectRegions[k] = {0, 0, k == 3 ? 32 : 128, 128};
        d.planeStockSizes[k] = few ? fewPlanes[k] : planes[k];
    }
    d.planeScales[3] = 2.0f;

    d.bulletKindCount = 5;
    const BulletFactory bullets[] = {bulletClass<TestBullet<0>>, bulletClass<TestBullet<1>>,
                                     bulletClass<TestBullet<2>>, bulletClass<TestBullet<3>>,
                                     bulletClass<TestBullet<4>>};
    // The stock at index k serves bullet kind k. Kinds 0, 1 and 4 are the ones the barrages below
    // take from; kinds 2 and 3 are stocked without a barrage using them.
    const std::int32_t counts[] = {512, 256, 10, 10, 2048};
    const std::int32_t fewCounts[] = {2, 1, 1, 1, 2};
    for (int k = 0; k < 5; ++k) {
        d.bulletClasses[k] = bullets[k];
        d.bulletStockSizes[k] = few ? fewCounts[k] : counts[k];
    }

    d.attackGroupCount = 3;
    // The template arguments are group, level and bullet kind. The first two must match the
    // position in the table, because they name the barrage in the construction log; the third must
    // stay below bulletKindCount. Group 2 fires kind 4, not kind 2.
    const BarrageFactory barrages[3][3] = {
        {barrageClass<TestBarrage<0, 0, 0>>, barrageClass<TestBarrage<0, 1, 0>>, barrageClass<TestBarrage<0, 2, 0>>},
        {barrageClass<TestBarrage<1, 0, 1>>, barrageClass<TestBarrage<1, 1, 1>>, barrageClass<TestBarrage<1, 2, 1>>},
        {barrageClass<TestBarrage<2, 0, 4>>, barrageClass<TestBarrage<2, 1, 4>>, barrageClass<TestBarrage<2, 2, 4>>}};
    const std::int32_t sizes[3][3] = {{3, 7, 9}, {2, 4, 6}, {2, 2, 130}};
    for (int g = 0; g < 3; ++g) {
        d.launcherCounts[g] = 3;
        for (int l = 0; l < 3; ++l) {
            d.barrageClasses[g][l] = barrages[g][l];
            d.barrageSizes[g][l] = sizes[g][l];
            // Cooldowns are held by level and not by group, so each pass over g writes the same
            // values again.
            d.shotCooldowns[l] = 15;
            d.specialCooldowns[l] = 180;
            d.spellCooldowns[l] = 60;
        }
    }
    fillHud(d, {KESTA "if_name.tga", KESTA "if_spell_0.tga", KESTA "if_spell_1.tga", KESTA "if_spell_2.tga",
                KESTA "if_spell_3.tga"});
    d.spellDurations[0] = 900;
    d.spellDurations[1] = 900;
    d.spellDurations[2] = 1200;
    // The selected spell and the one marked available are the same index, 2, which is also the one
    // with the longer duration.
    d.spellAvailable[2] = 1;
    d.selectedSpell = 2;
    return d;
}

CharacterDescriptor fiunaShaped(Pools pools)
{
    const bool few = pools == Pools::Few;
    CharacterDescriptor d;
    // Unlike the other shape, the second row changes two images, body and face, and shares the
    // item texture. anyOtherVariantIsAnother keeps its default here.
    const char* const textures[2][3] = {
        {FIUNA "fiuna_body.tga", FIUNA "fiuna_item.tga",
         FIUNA "fiuna_face.tga"},
        {FIUNA "fiuna_body_another.tga", FIUNA "fiuna_item.tga",
         FIUNA "fiuna_face_another.tga"}};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) d.texturePaths[row][i] = textures[row][i];
    const char* const meshes[] = {FIUNA "04_taiki.x", FIUNA "04_move.x",  FIUNA "04_atk_a.x",
                                  FIUNA "04_dmg.x",   FIUNA "04_atk_s.x", FIUNA "04_spell.x"};
    // One row per mesh in mesh index order, each a permutation of 0 to 2. Mesh 0 gives its
    // materials 0, 1 and 2 the entries 2, 1 and 0.
    const std::int32_t map[6][3] = {{2, 1, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1}};
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = meshes[m];
        for (int j = 0; j < 3; ++j) d.materialTextures[m][j] = map[m][j];
        const bool three = m == MESH_MOVE || m == MESH_DAMAGE || m == MESH_ATTACK_S;
        d.meshClips[m] = three ? THREE_CLIPS : ONE_CLIP;
    }
    // PlainActor has no companion pointer, so neither a companion nor a link function is set.
    d.actorClass = actorClass<PlainActor>;
    d.walkSpeed = 0.35f;
    d.turnSpeed = 1.0f;
    d.power = 600;
    d.circlePath = "./material/character/04_fiuna/04_houjin.tga";
    d.circleSide = 1024;
    d.planeKindCount = 2;
    d.effectPaths[0] = FIUNA "04_eff_01.tga";
    d.effectPaths[1] = FIUNA "04_eff_02.tga";
    d.effectRegions[0] = {0, 0, 128, 128};
    d.effectRegions[1] = {0, 0, 64, 128};
    d.bulletKindCount = 2;
    d.bulletClasses[0] = bulletClass<TestBullet<0>>;
    d.bulletClasses[1] = bulletClass<TestBullet<1>>;
    for (int k = 0; k < 2; ++k) {
        d.planeStockSizes[k] = few ? 2 : 4096;
        d.bulletStockSizes[k] = few ? 2 : 1024;
    }
    d.attackGroupCount = 2;
    // Here the group number and the bullet kind coincide: group 0 fires kind 0 and group 1 fires
    // kind 1.
    const BarrageFactory barrages[2][3] = {
        {barrageClass<TestBarrage<0, 0, 0>>, barrageClass<TestBarrage<0, 1, 0>>, barrageClass<TestBarrage<0, 2, 0>>},
        {barrageClass<TestBarrage<1, 0, 1>>, barrageClass<TestBarrage<1, 1, 1>>, barrageClass<TestBarrage<1, 2, 1>>}};
    const std::int32_t sizes[2][3] = {{3, 5, 7}, {20, 40, 60}};
    for (int g = 0; g < 2; ++g) {
        d.launcherCounts[g] = 3;
        // With two groups there is no spell group, so spellCooldowns is left alone.
        for (int l = 0; l < 3; ++l) {
            d.barrageClasses[g][l] = barrages[g][l];
            d.barrageSizes[g][l] = sizes[g][l];
            d.shotCooldowns[l] = 10;
            d.specialCooldowns[l] = 180;
        }
    }
    fillHud(d, {FIUNA "namespace04.tga", FIUNA "if_spell_0.tga", FIUNA "if_spell_1.tga", FIUNA "if_spell_2.tga",
                FIUNA "if_spell_3.tga"});
    for (int k = 0; k < 3; ++k) d.spellDurations[k] = 900;
    return d;
}

// Every pointer has to be null, and the lists are judged by their `items` pointer, not by a count.
// A pointer added to Character or CompanionBlock must be added here too, or a piece left behind by
// a release would go unnoticed.
bool characterIsEmpty(const Character& c, const CompanionBlock& co)
{
    for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i)
        if (c.textures[i] != nullptr) return false;
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m)
        if (c.materialLists[m] != nullptr || c.textureSets[m] != nullptr || c.models[m] != nullptr ||
            c.clipTables[m] != nullptr)
            return false;
    return c.motionTable == nullptr && c.modelInstance == nullptr && c.effectTextures.items == nullptr &&
           c.effectRegions.items == nullptr && c.effectBoards.items == nullptr && c.planePools.items == nullptr &&
           c.bulletPools.items == nullptr && c.barrageGroups.items == nullptr && c.launcherGroups.items == nullptr &&
           c.actor == nullptr && c.graphicStock == nullptr && c.bulletStock == nullptr && co.companionTexture == nullptr &&
           co.companionMaterialList == nullptr && co.companionTextureSet == nullptr && co.companionMesh == nullptr &&
           co.companionClipTable == nullptr && co.companionMotionTable == nullptr && co.companionInstance == nullptr;
}
