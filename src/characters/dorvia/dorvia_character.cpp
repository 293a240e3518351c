/*
 * Fills the descriptor that this character is built from: textures, meshes with their clips,
 * fighter values, two kinds of bullet, and the barrages for three power levels of shot and
 * special. The constructor does all of it, through the fill functions and directly, and setup then
 * hands the finished descriptor to the shared set-up code.
 */
#include "characters/dorvia/dorvia_character.h"

#include "characters/common/character_setup.h"
#include "characters/common/descriptor_parts.h"
#include "characters/dorvia/dorvia_kinds.h"
#include "characters/dorvia/dorvia_one_ring_barrage.h"
#include "characters/dorvia/dorvia_ring_bullet.h"
#include "characters/dorvia/dorvia_seven_shot_barrage.h"
#include "characters/dorvia/dorvia_straight_bullet.h"
#include "characters/dorvia/dorvia_ten_shot_barrage.h"
#include "characters/dorvia/dorvia_three_ring_barrage.h"
#include "characters/dorvia/dorvia_three_way_barrage.h"
#include "characters/dorvia/dorvia_two_ring_barrage.h"

// A string literal, so it joins at compile time with the file name written after it; it works only
// in front of another literal.
#define DORVIA ".\\material\\character\\02_dorvia\\"

namespace {

// Positions in each texture row the constructor lists: body, face, broom. Reordering those rows
// without these numbers would put the wrong image on the meshes.
constexpr std::int32_t TEXTURE_BODY = 0;
constexpr std::int32_t TEXTURE_FACE = 1;
constexpr std::int32_t TEXTURE_BROOM = 2;

constexpr std::int32_t SHOT_COOLDOWN = 10;
constexpr std::int32_t SPECIAL_COOLDOWN = 50;
constexpr std::int32_t SPELL_DURATION = 900;
constexpr std::int32_t PLANES_PER_KIND = 4096;
constexpr std::int32_t BULLETS_PER_KIND = 1024;

// The three lists run parallel, entry k of each describing mesh k. The second, 02_move.x, shows
// broom, body and face in its material slots and has three clips, over frames 0 to 9, 10 to 50 and
// 51 to 60.
void fillModels(CharacterDescriptor& d)
{
    // The meshes list their materials in different orders. The walk loop
    // starts right after the walk start, and the knock-down ends on frame 99.
    describeMeshes(d,
                   {DORVIA "02_taiki.x", DORVIA "02_move.x", DORVIA "02_atk_a.x", DORVIA "02_dmg.x",
                    DORVIA "02_atk_s.x", DORVIA "02_spell.x"},
                   {{TEXTURE_BODY, TEXTURE_FACE, TEXTURE_BROOM},
                    {TEXTURE_BROOM, TEXTURE_BODY, TEXTURE_FACE},
                    {TEXTURE_BROOM, TEXTURE_BODY, TEXTURE_FACE},
                    {TEXTURE_BROOM, TEXTURE_BODY, TEXTURE_FACE},
                    {TEXTURE_FACE, TEXTURE_BODY, TEXTURE_BROOM},
                    {TEXTURE_FACE, TEXTURE_BODY, TEXTURE_BROOM}},
                   {{1, {{0, 60, 0}}},
                    {3, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}},
                    {1, {{0, 40, 1}}},
                    {3, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}},
                    {3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
                    {1, {{0, 90, 0}}}});
}

void fillBullets(CharacterDescriptor& d)
{
    // One entry below describes both a plane kind and a bullet kind, so the two numberings must
    // agree. The entries carry no number of their own, and their order has to follow these
    // constants too: with the two swapped, a ring barrage would hand OrbitBulletParams to
    // DorviaStraightBullet, whose init casts the untyped pointer to StraightBulletParams.
    static_assert(DORVIA_PLANE_STRAIGHT == DORVIA_BULLET_STRAIGHT && DORVIA_PLANE_RING == DORVIA_BULLET_RING);
    describePairedKinds(d, {{DORVIA "02_eff_01.tga", {0, 0, 128, 128}, PLANES_PER_KIND,
                             bulletClass<DorviaStraightBullet>, BULLETS_PER_KIND},
                            {DORVIA "02_eff_02.tga", {0, 0, 128, 128}, PLANES_PER_KIND,
                             bulletClass<DorviaRingBullet>, BULLETS_PER_KIND}});
}

// Shots and specials of three levels each; no spell group.
void fillAttacks(CharacterDescriptor& d)
{
    // Classes and bullet counts are parallel lists, shots first, then specials, each by rising
    // power level. The counts come to 3, 7 and 10 for the shots and 10, 20 and 30 for the
    // specials; a count below what its barrage places would leave lanes or ring positions empty.
    describeShotAndSpecial(
        d,
        {{barrageClass<DorviaThreeWayBarrage>, barrageClass<DorviaSevenShotBarrage>,
          barrageClass<DorviaTenShotBarrage>},
         {barrageClass<DorviaOneRingBarrage>, barrageClass<DorviaTwoRingBarrage>,
          barrageClass<DorviaThreeRingBarrage>}},
        {{DorviaThreeWayBarrage::BULLET_COUNT, DorviaSevenShotBarrage::BULLET_COUNT,
          DorviaTenShotBarrage::BULLET_COUNT},
         {DorviaOneRingBarrage::BULLET_COUNT, DorviaTwoRingBarrage::BULLET_COUNT,
          DorviaThreeRingBarrage::BULLET_COUNT}},
        SHOT_COOLDOWN, SPECIAL_COOLDOWN);
}

}  // namespace

DorviaCharacter::DorviaCharacter()
{
    CharacterDescriptor& d = data;
    describeTextures(d, {{DORVIA "dorvia_body.tga", DORVIA "dorvia_face.tga", DORVIA "houki.tga"},
                         {DORVIA "dorvia_body_another.tga", DORVIA "dorvia_face_another.tga",
                          DORVIA "houki_another.tga"}});
    // A variant number beyond the two listed shows the second row of textures.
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
    // Three cards shown, none of them usable.
    describeUnusableCards(d,
                          {DORVIA "if_name.tga", DORVIA "if_spell_0.tga", DORVIA "if_spell_1.tga",
                           DORVIA "if_spell_2.tga", DORVIA "if_spell_3.tga"},
                          SPELL_DURATION);
}

void DorviaCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args); }

void DorviaCharacter::release() { releaseCharacter(*this); }
