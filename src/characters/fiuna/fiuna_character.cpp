#include "characters/fiuna/fiuna_character.h"

#include "app/game_context.h"
#include "characters/common/character_setup.h"
#include "characters/fiuna/fiuna_arrowhead_barrage.h"
#include "characters/fiuna/fiuna_five_shot_barrage.h"
#include "characters/fiuna/fiuna_forty_mine_barrage.h"
#include "characters/fiuna/fiuna_kinds.h"
#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_seven_shot_barrage.h"
#include "characters/fiuna/fiuna_sixty_mine_barrage.h"
#include "characters/fiuna/fiuna_straight_bullet.h"
#include "characters/fiuna/fiuna_twenty_mine_barrage.h"

#define FIUNA_FOLDER ".\\material\\character\\04_fiuna\\"

namespace {

// Body, item, face; the item is the same in both colours.
constexpr const char* TEXTURES[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT] = {
    {FIUNA_FOLDER "fiuna_body.tga", FIUNA_FOLDER "fiuna_item.tga", FIUNA_FOLDER "fiuna_face.tga"},
    {FIUNA_FOLDER "fiuna_body_another.tga", FIUNA_FOLDER "fiuna_item.tga", FIUNA_FOLDER "fiuna_face_another.tga"},
};

struct MeshData {
    const char* path;
    std::int32_t slotTextures[CHARACTER_MATERIAL_SLOTS];
    MeshClips clips;
};

constexpr MeshData MESHES[CHARACTER_MESH_COUNT] = {
    {FIUNA_FOLDER "04_taiki.x", {2, 1, 0}, {1, {{0, 60, 0}}}},
    {FIUNA_FOLDER "04_move.x", {2, 1, 0}, {3, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}}},
    {FIUNA_FOLDER "04_atk_a.x", {0, 2, 1}, {1, {{0, 40, 1}}}},
    {FIUNA_FOLDER "04_dmg.x", {0, 1, 2}, {3, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}}},
    {FIUNA_FOLDER "04_atk_s.x", {1, 0, 2}, {3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}}},
    {FIUNA_FOLDER "04_spell.x", {0, 2, 1}, {1, {{0, 90, 1}}}},
};

constexpr const char* HUD_IMAGES[HUD_IMAGE_COUNT] = {
    FIUNA_FOLDER "namespace04.tga", FIUNA_FOLDER "if_spell_0.tga", FIUNA_FOLDER "if_spell_1.tga",
    FIUNA_FOLDER "if_spell_2.tga", FIUNA_FOLDER "if_spell_3.tga",
};

constexpr float WALK_SPEED = 0.35f;
constexpr float TURN_SPEED = 1.0f;
constexpr std::int32_t POWER = 600;
constexpr std::int32_t PLANES_PER_KIND = 4096;
constexpr std::int32_t BULLETS_PER_KIND = 1024;
constexpr std::int32_t SHOT_COOLDOWN = 10;
constexpr std::int32_t SPECIAL_COOLDOWN = 180;
constexpr std::int32_t CARD_DURATION = 900;

void fillModel(CharacterDescriptor& d)
{
    for (std::uint32_t row = 0; row < COLOUR_VARIANTS; ++row)
        for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i) d.texturePaths[row][i] = TEXTURES[row][i];
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = MESHES[m].path;
        for (std::uint32_t j = 0; j < CHARACTER_MATERIAL_SLOTS; ++j) d.materialTextures[m][j] = MESHES[m].slotTextures[j];
        d.meshClips[m] = MESHES[m].clips;
    }
    d.motions = STANDARD_MOTIONS;
}

void fillFighter(CharacterDescriptor& d)
{
    d.actorClass = actorClass<PlayerActor>;
    d.walkSpeed = WALK_SPEED;
    d.turnSpeed = TURN_SPEED;
    d.power = POWER;
    d.circlePath = "./material/character/04_fiuna/04_houjin.tga";
    d.circleSide = 1024;
}

void fillBullets(CharacterDescriptor& d)
{
    d.planeKindCount = FIUNA_PLANE_KINDS;
    d.effectPaths[FIUNA_PLANE_SHOT] = FIUNA_FOLDER "04_eff_01.tga";
    d.effectPaths[FIUNA_PLANE_MINE] = FIUNA_FOLDER "04_eff_02.tga";
    d.effectRegions[FIUNA_PLANE_SHOT] = {0, 0, 128, 128};
    d.effectRegions[FIUNA_PLANE_MINE] = {0, 0, 64, 128};
    for (std::uint32_t k = 0; k < FIUNA_PLANE_KINDS; ++k) {
        d.planeStockSizes[k] = PLANES_PER_KIND;
        d.planeScales[k] = 1.0f;
    }

    d.bulletKindCount = FIUNA_BULLET_KINDS;
    d.bulletClasses[FIUNA_BULLET_SHOT] = bulletClass<FiunaStraightBullet>;
    d.bulletClasses[FIUNA_BULLET_MINE] = bulletClass<FiunaMineBullet>;
    for (std::uint32_t k = 0; k < FIUNA_BULLET_KINDS; ++k) d.bulletStockSizes[k] = BULLETS_PER_KIND;
}

template <class B>
void fillLevel(CharacterDescriptor& d, std::uint32_t group, std::uint32_t level)
{
    d.barrageClasses[group][level] = barrageClass<B>;
    d.barrageSizes[group][level] = static_cast<std::int32_t>(B::BULLET_COUNT);
}

// Shots and mines; no spell group.
void fillAttacks(CharacterDescriptor& d)
{
    d.attackGroupCount = 2;
    fillLevel<FiunaArrowheadBarrage>(d, ATTACK_SHOT, 0);
    fillLevel<FiunaFiveShotBarrage>(d, ATTACK_SHOT, 1);
    fillLevel<FiunaSevenShotBarrage>(d, ATTACK_SHOT, 2);
    fillLevel<FiunaTwentyMineBarrage>(d, ATTACK_SPECIAL, 0);
    fillLevel<FiunaFortyMineBarrage>(d, ATTACK_SPECIAL, 1);
    fillLevel<FiunaSixtyMineBarrage>(d, ATTACK_SPECIAL, 2);
    d.launcherCounts[ATTACK_SHOT] = ATTACK_LEVELS;
    d.launcherCounts[ATTACK_SPECIAL] = ATTACK_LEVELS;
    for (std::uint32_t level = 0; level < ATTACK_LEVELS; ++level) {
        d.shotCooldowns[level] = SHOT_COOLDOWN;
        d.specialCooldowns[level] = SPECIAL_COOLDOWN;
    }
}

// Her cards are shown but none can be used.
void fillHud(CharacterDescriptor& d)
{
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) d.hudImagePaths[i] = HUD_IMAGES[i];
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        d.spellDurations[k] = CARD_DURATION;
        d.spellAvailable[k] = 0;
    }
    d.selectedSpell = 0;
}

}  // namespace

FiunaCharacter::FiunaCharacter()
{
    // Only the two colours of the table: any other variant shows the normal one.
    data.anyOtherVariantIsAnother = false;
    fillModel(data);
    fillFighter(data);
    fillBullets(data);
    fillAttacks(data);
    fillHud(data);
}

void FiunaCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args); }

void FiunaCharacter::release() { releaseCharacter(*this); }
