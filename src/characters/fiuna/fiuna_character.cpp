/*
 * Holds this character's data as constant tables and copies it into the descriptor in four steps:
 * model, fighter, bullets and attacks, with the card images last. The constructor runs these
 * steps, so the descriptor is complete before setup passes it to the shared set-up code. Release
 * goes through shared code as well and is given only the character.
 */
#include "characters/fiuna/fiuna_character.h"

#include "app/game_context.h"
#include "characters/common/character_setup.h"
#include "characters/common/descriptor_parts.h"
#include "characters/fiuna/fiuna_arrowhead_barrage.h"
#include "characters/fiuna/fiuna_five_shot_barrage.h"
#include "characters/fiuna/fiuna_forty_mine_barrage.h"
#include "characters/fiuna/fiuna_kinds.h"
#include "characters/fiuna/fiuna_mine_bullet.h"
#include "characters/fiuna/fiuna_seven_shot_barrage.h"
#include "characters/fiuna/fiuna_sixty_mine_barrage.h"
#include "characters/fiuna/fiuna_straight_bullet.h"
#include "characters/fiuna/fiuna_twenty_mine_barrage.h"

// Joined at compile time with the literal after it, so each table entry is one complete path.
#define FIUNA_FOLDER ".\\material\\character\\04_fiuna\\"

namespace {

// Body, item, face; the item is the same in both colours.
constexpr const char* TEXTURES[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT] = {
    {FIUNA_FOLDER "fiuna_body.tga", FIUNA_FOLDER "fiuna_item.tga", FIUNA_FOLDER "fiuna_face.tga"},
    {FIUNA_FOLDER "fiuna_body_another.tga", FIUNA_FOLDER "fiuna_item.tga", FIUNA_FOLDER "fiuna_face_another.tga"},
};

// The order here rules the two tables below: row k of the slot textures and row k of the clips
// belong to mesh k, so a mesh can only be moved together with its rows.
constexpr const char* MESH_PATHS[CHARACTER_MESH_COUNT] = {
    FIUNA_FOLDER "04_taiki.x", FIUNA_FOLDER "04_move.x",  FIUNA_FOLDER "04_atk_a.x",
    FIUNA_FOLDER "04_dmg.x",   FIUNA_FOLDER "04_atk_s.x", FIUNA_FOLDER "04_spell.x",
};
// The texture each material slot of a mesh shows.
constexpr std::int32_t MESH_SLOT_TEXTURES[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS] = {
    {2, 1, 0}, {2, 1, 0}, {0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {0, 2, 1},
};
// Each row is a clip count followed by that many clips, each opening with its first and last
// frame. The second mesh divides into 0 to 9, 10 to 50 and 51 to 60, so its clips meet without a
// gap or an overlap; the count has to change with the list.
constexpr MeshClips MESH_CLIPS[CHARACTER_MESH_COUNT] = {
    {1, {{0, 60, 0}}},
    {3, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}},
    {1, {{0, 40, 1}}},
    {3, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}},
    {3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
    {1, {{0, 90, 1}}},
};

constexpr const char* HUD_IMAGES[HUD_IMAGE_COUNT] = {
    FIUNA_FOLDER "namespace04.tga", FIUNA_FOLDER "if_spell_0.tga", FIUNA_FOLDER "if_spell_1.tga",
    FIUNA_FOLDER "if_spell_2.tga", FIUNA_FOLDER "if_spell_3.tga",
};

constexpr float WALK_SPEED = 0.35f;
constexpr float TURN_SPEED = 1.0f;
constexpr std::int32_t POWER = 600;
constexpr std::int32_t PLANES_PER_KIND = 4096;
// The forty-mine special takes 40 bullets a firing, so a pool of 1024 covers 25 such firings with
// all their mines still out.
constexpr std::int32_t BULLETS_PER_KIND = 1024;
constexpr std::int32_t SHOT_COOLDOWN = 10;
constexpr std::int32_t SPECIAL_COOLDOWN = 180;
constexpr std::int32_t CARD_DURATION = 900;

void fillModel(CharacterDescriptor& d)
{
    describeTextures(d, TEXTURES);
    describeMeshes(d, MESH_PATHS, MESH_SLOT_TEXTURES, MESH_CLIPS);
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
    // Entry 0 below is the shot and entry 1 the mine, for planes and bullets alike. Barrages and
    // bullets ask for their kind by these numbers, so swapping the entries would make the mine
    // barrage hand MineBulletParams to the shot class through an untyped pointer.
    static_assert(FIUNA_PLANE_SHOT == FIUNA_BULLET_SHOT && FIUNA_PLANE_MINE == FIUNA_BULLET_MINE);
    describePairedKinds(d, {{FIUNA_FOLDER "04_eff_01.tga", {0, 0, 128, 128}, PLANES_PER_KIND,
                             bulletClass<FiunaStraightBullet>, BULLETS_PER_KIND},
                            {FIUNA_FOLDER "04_eff_02.tga", {0, 0, 64, 128}, PLANES_PER_KIND,
                             bulletClass<FiunaMineBullet>, BULLETS_PER_KIND}});
}

// Shots and mines; no spell group.
void fillAttacks(CharacterDescriptor& d)
{
    // Class and count at the same place in the two lists belong together. For the mines the count
    // alone decides the size of the field, since FiunaMineBarrage starts every bullet it holds and
    // has no number of its own to stop at; the level's class adds only the radius.
    describeShotAndSpecial(
        d,
        {{barrageClass<FiunaArrowheadBarrage>, barrageClass<FiunaFiveShotBarrage>,
          barrageClass<FiunaSevenShotBarrage>},
         {barrageClass<FiunaTwentyMineBarrage>, barrageClass<FiunaFortyMineBarrage>,
          barrageClass<FiunaSixtyMineBarrage>}},
        {{FiunaArrowheadBarrage::BULLET_COUNT, FiunaFiveShotBarrage::BULLET_COUNT, FiunaSevenShotBarrage::BULLET_COUNT},
         {FiunaTwentyMineBarrage::BULLET_COUNT, FiunaFortyMineBarrage::BULLET_COUNT,
          FiunaSixtyMineBarrage::BULLET_COUNT}},
        SHOT_COOLDOWN, SPECIAL_COOLDOWN);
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
    // Her cards are shown but none can be used.
    describeUnusableCards(data, HUD_IMAGES, CARD_DURATION);
}

void FiunaCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args); }

void FiunaCharacter::release() { releaseCharacter(*this); }
