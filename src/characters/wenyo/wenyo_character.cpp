#include "characters/wenyo/wenyo_character.h"

#include "characters/common/character_setup.h"
#include "characters/wenyo/wenyo_actor.h"
#include "characters/wenyo/wenyo_kinds.h"
#include "characters/wenyo/wenyo_nine_shot_barrage.h"
#include "characters/wenyo/wenyo_one_ring_barrage.h"
#include "characters/wenyo/wenyo_orbit_bullet.h"
#include "characters/wenyo/wenyo_six_shot_barrage.h"
#include "characters/wenyo/wenyo_straight_bullet.h"
#include "characters/wenyo/wenyo_three_ring_barrage.h"
#include "characters/wenyo/wenyo_three_shot_barrage.h"
#include "characters/wenyo/wenyo_two_ring_barrage.h"

#define WENYO ".\\material\\character\\03_wenyo\\"

namespace {

constexpr std::int32_t TEXTURE_BODY = 0;
constexpr std::int32_t TEXTURE_BOOK = 1;
constexpr std::int32_t TEXTURE_FACE = 2;

constexpr std::int32_t SHOT_COOLDOWN = 15;
constexpr std::int32_t SPECIAL_COOLDOWN = 60;
constexpr std::int32_t SPELL_DURATION = 900;
constexpr std::int32_t PLANES_PER_KIND = 4096;
constexpr std::int32_t BULLETS_PER_KIND = 1024;

void fillModels(CharacterDescriptor& d)
{
    const char* const textures[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT] = {
        {WENYO "wenyo_body.tga", WENYO "book.tga", WENYO "wenyo_face.tga"},
        {WENYO "wenyo_body_another.tga", WENYO "book.tga", WENYO "wenyo_face_another.tga"}};
    for (std::uint32_t row = 0; row < COLOUR_VARIANTS; ++row)
        for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i) d.texturePaths[row][i] = textures[row][i];
    // The variant is the row.
    d.anyOtherVariantIsAnother = false;

    const char* const meshes[CHARACTER_MESH_COUNT] = {WENYO "03_taiki.x", WENYO "03_move.x",  WENYO "03_atk_a.x",
                                                      WENYO "03_dmg.x",   WENYO "03_atk_s.x", WENYO "03_spell.x"};
    // The walk loop starts right after the walk start, and the knock-down
    // ends on frame 99.
    const MeshClips clips[CHARACTER_MESH_COUNT] = {
        {1, {{0, 60, 0}}},
        {3, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}},
        {1, {{0, 40, 1}}},
        {3, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}},
        {3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
        {1, {{0, 90, 1}}},
    };
    // Every mesh lists face, body and book.
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = meshes[m];
        d.materialTextures[m][0] = TEXTURE_FACE;
        d.materialTextures[m][1] = TEXTURE_BODY;
        d.materialTextures[m][2] = TEXTURE_BOOK;
        d.meshClips[m] = clips[m];
    }
    d.motions = STANDARD_MOTIONS;
    // The same doll in both colours, its one clip repeating all bout.
    d.companion = {WENYO "doll.tga", WENYO "03_doll_taiki.x", {0, 60, 0}};
}

void fillFighter(CharacterDescriptor& d)
{
    d.actorClass = actorClass<WenyoActor>;
    d.linkCompanion = &WenyoActor::linkDoll;
    d.walkSpeed = 0.2f;
    d.turnSpeed = 0.7f;
    d.power = 450;
    d.circlePath = "./material/character/03_wenyo/03_eff_houjin.tga";
    d.circleSide = 1024;
}

void fillBullets(CharacterDescriptor& d)
{
    d.planeKindCount = WENYO_PLANE_KINDS;
    d.effectPaths[WENYO_PLANE_STRAIGHT] = WENYO "03_eff_01.tga";
    d.effectPaths[WENYO_PLANE_ORBIT] = WENYO "03_eff_02.tga";
    for (std::uint32_t k = 0; k < WENYO_PLANE_KINDS; ++k) {
        d.effectRegions[k] = {0, 0, 128, 128};
        d.planeStockSizes[k] = PLANES_PER_KIND;
        d.planeScales[k] = 1.0f;
    }
    d.bulletKindCount = WENYO_BULLET_KINDS;
    d.bulletClasses[WENYO_BULLET_STRAIGHT] = bulletClass<WenyoStraightBullet>;
    d.bulletClasses[WENYO_BULLET_ORBIT] = bulletClass<WenyoOrbitBullet>;
    for (std::uint32_t k = 0; k < WENYO_BULLET_KINDS; ++k) d.bulletStockSizes[k] = BULLETS_PER_KIND;
}

// Shots and specials of three levels each; no spell group.
void fillAttacks(CharacterDescriptor& d)
{
    d.attackGroupCount = 2;
    const BarrageFactory classes[2][ATTACK_LEVELS] = {
        {barrageClass<WenyoThreeShotBarrage>, barrageClass<WenyoSixShotBarrage>, barrageClass<WenyoNineShotBarrage>},
        {barrageClass<WenyoOneRingBarrage>, barrageClass<WenyoTwoRingBarrage>, barrageClass<WenyoThreeRingBarrage>}};
    const std::int32_t sizes[2][ATTACK_LEVELS] = {
        {WenyoThreeShotBarrage::BULLET_COUNT, WenyoSixShotBarrage::BULLET_COUNT, WenyoNineShotBarrage::BULLET_COUNT},
        {WenyoOneRingBarrage::BULLET_COUNT, WenyoTwoRingBarrage::BULLET_COUNT, WenyoThreeRingBarrage::BULLET_COUNT}};
    for (std::uint32_t g = 0; g < 2; ++g) {
        d.launcherCounts[g] = ATTACK_LEVELS;
        for (std::uint32_t level = 0; level < ATTACK_LEVELS; ++level) {
            d.barrageClasses[g][level] = classes[g][level];
            d.barrageSizes[g][level] = sizes[g][level];
        }
    }
    for (std::uint32_t level = 0; level < ATTACK_LEVELS; ++level) {
        d.shotCooldowns[level] = SHOT_COOLDOWN;
        d.specialCooldowns[level] = SPECIAL_COOLDOWN;
    }
}

// Three cards shown, none of them usable.
void fillHud(CharacterDescriptor& d)
{
    const char* const images[HUD_IMAGE_COUNT] = {WENYO "namespace03.tga", WENYO "if_spell_0.tga",
                                                 WENYO "if_spell_1.tga", WENYO "if_spell_2.tga",
                                                 WENYO "if_spell_3.tga"};
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) d.hudImagePaths[i] = images[i];
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        d.spellDurations[k] = SPELL_DURATION;
        d.spellAvailable[k] = 0;
    }
    d.selectedSpell = 0;
}

CharacterDescriptor describeWenyo()
{
    CharacterDescriptor d;
    fillModels(d);
    fillFighter(d);
    fillBullets(d);
    fillAttacks(d);
    fillHud(d);
    return d;
}

}  // namespace

WenyoCharacter::WenyoCharacter() : data(describeWenyo()) {}

WenyoCharacter::~WenyoCharacter() { releaseCharacter(*this, &doll); }

void WenyoCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args, &doll); }

void WenyoCharacter::release()
{
    releaseCharacter(*this, &doll);
    data = describeWenyo();
}
