#include "characters/dorvia/dorvia_character.h"

#include "characters/common/character_setup.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_one_ring_barrage.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_seven_shot_barrage.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "characters/dorvia/dorvia_ten_shot_barrage.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "characters/dorvia/dorvia_three_way_barrage.h"
#include "characters/dorvia/dorvia_two_ring_barrage.h"

#define DORVIA ".\\material\\character\\02_dorvia\\"

namespace {

constexpr std::int32_t TEXTURE_BODY = 0;
constexpr std::int32_t TEXTURE_FACE = 1;
constexpr std::int32_t TEXTURE_BROOM = 2;

constexpr std::int32_t SHOT_COOLDOWN = 10;
constexpr std::int32_t SPECIAL_COOLDOWN = 50;
constexpr std::int32_t SPELL_DURATION = 900;
constexpr std::int32_t PLANES_PER_KIND = 4096;
constexpr std::int32_t BULLETS_PER_KIND = 1024;

void fillModels(CharacterDescriptor& d)
{
    const char* const meshes[CHARACTER_MESH_COUNT] = {DORVIA "02_taiki.x", DORVIA "02_move.x",  DORVIA "02_atk_a.x",
                                                      DORVIA "02_dmg.x",   DORVIA "02_atk_s.x", DORVIA "02_spell.x"};
    // The meshes list their materials in different orders.
    const std::int32_t materials[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS] = {
        {TEXTURE_BODY, TEXTURE_FACE, TEXTURE_BROOM},  {TEXTURE_BROOM, TEXTURE_BODY, TEXTURE_FACE},
        {TEXTURE_BROOM, TEXTURE_BODY, TEXTURE_FACE},  {TEXTURE_BROOM, TEXTURE_BODY, TEXTURE_FACE},
        {TEXTURE_FACE, TEXTURE_BODY, TEXTURE_BROOM},  {TEXTURE_FACE, TEXTURE_BODY, TEXTURE_BROOM}};
    // The walk loop starts right after the walk start, and the knock-down
    // ends on frame 99.
    const MeshClips clips[CHARACTER_MESH_COUNT] = {
        {1, {{0, 60, 0}}},
        {3, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}},
        {1, {{0, 40, 1}}},
        {3, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}},
        {3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
        {1, {{0, 90, 0}}},
    };
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = meshes[m];
        for (std::uint32_t j = 0; j < CHARACTER_MATERIAL_SLOTS; ++j) d.materialTextures[m][j] = materials[m][j];
        d.meshClips[m] = clips[m];
    }
}

void fillBullets(CharacterDescriptor& d)
{
    d.planeKindCount = DORVIA_PLANE_KINDS;
    d.effectPaths[DORVIA_PLANE_STRAIGHT] = DORVIA "02_eff_01.tga";
    d.effectPaths[DORVIA_PLANE_RING] = DORVIA "02_eff_02.tga";
    for (std::uint32_t k = 0; k < DORVIA_PLANE_KINDS; ++k) {
        d.effectRegions[k] = {0, 0, 128, 128};
        d.planeStockSizes[k] = PLANES_PER_KIND;
    }
    d.bulletKindCount = DORVIA_BULLET_KINDS;
    d.bulletClasses[DORVIA_BULLET_STRAIGHT] = bulletClass<DorviaStraightBullet>;
    d.bulletClasses[DORVIA_BULLET_RING] = bulletClass<DorviaRingBullet>;
    for (std::uint32_t k = 0; k < DORVIA_BULLET_KINDS; ++k) d.bulletStockSizes[k] = BULLETS_PER_KIND;
}

// Shots and specials of three levels each; no spell group.
void fillAttacks(CharacterDescriptor& d)
{
    d.attackGroupCount = 2;
    const BarrageFactory classes[2][ATTACK_LEVELS] = {
        {barrageClass<DorviaThreeWayBarrage>, barrageClass<DorviaSevenShotBarrage>,
         barrageClass<DorviaTenShotBarrage>},
        {barrageClass<DorviaOneRingBarrage>, barrageClass<DorviaTwoRingBarrage>,
         barrageClass<DorviaThreeRingBarrage>}};
    const std::int32_t sizes[2][ATTACK_LEVELS] = {
        {DorviaThreeWayBarrage::BULLET_COUNT, DorviaSevenShotBarrage::BULLET_COUNT, DorviaTenShotBarrage::BULLET_COUNT},
        {DorviaOneRingBarrage::BULLET_COUNT, DorviaTwoRingBarrage::BULLET_COUNT,
         DorviaThreeRingBarrage::BULLET_COUNT}};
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
    const char* const images[HUD_IMAGE_COUNT] = {DORVIA "if_name.tga", DORVIA "if_spell_0.tga",
                                                 DORVIA "if_spell_1.tga", DORVIA "if_spell_2.tga",
                                                 DORVIA "if_spell_3.tga"};
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) d.hudImagePaths[i] = images[i];
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        d.spellDurations[k] = SPELL_DURATION;
        d.spellAvailable[k] = 0;
    }
    d.selectedSpell = 0;
}

}  // namespace

DorviaCharacter::DorviaCharacter()
{
    CharacterDescriptor& d = data;
    const char* const textures[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT] = {
        {DORVIA "dorvia_body.tga", DORVIA "dorvia_face.tga", DORVIA "houki.tga"},
        {DORVIA "dorvia_body_another.tga", DORVIA "dorvia_face_another.tga", DORVIA "houki_another.tga"}};
    for (std::uint32_t row = 0; row < COLOUR_VARIANTS; ++row)
        for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i) d.texturePaths[row][i] = textures[row][i];
    d.anyOtherVariantIsAnother = true;
    fillModels(d);

    d.actorClass = actorClass<PlayerActor>;
    d.walkSpeed = 0.3f;
    d.turnSpeed = 0.7f;
    d.power = 450;
    d.circlePath = "./material/character/02_dorvia/02_eff_houjin.tga";
    d.circleSide = 1024;

    fillBullets(d);
    fillAttacks(d);
    fillHud(d);
}

void DorviaCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args); }

void DorviaCharacter::release() { releaseCharacter(*this); }
