/*
 * Writes down one character as data, namely model files, clip tables, bullet kinds, barrages and
 * card images, and leaves the building to the common set-up. The constructor fills the descriptor,
 * setup hands it on, and release frees what was built and fills the descriptor again. The doll
 * block goes to the set-up and to both releases, so what is stored there is also what gets freed.
 */
#include "characters/wenyo/wenyo_character.h"

#include "characters/common/character_setup.h"
#include "characters/common/descriptor_parts.h"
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

// These index the three paths in each row given to describeTextures, so the order there and the
// values here must change together.
constexpr std::int32_t TEXTURE_BODY = 0;
constexpr std::int32_t TEXTURE_BOOK = 1;
constexpr std::int32_t TEXTURE_FACE = 2;

constexpr std::int32_t SHOT_COOLDOWN = 15;
constexpr std::int32_t SPECIAL_COOLDOWN = 60;
constexpr std::int32_t SPELL_DURATION = 900;
constexpr std::int32_t PLANES_PER_KIND = 4096;
constexpr std::int32_t BULLETS_PER_KIND = 1024;

// Paths and clip tables pair up by position. Each clip gives first frame, last frame and number of
// plays, 0 meaning it repeats: the walk's {10, 50, 0} loops over frames 10 to 50 between a start
// and a stop that play once.
void describeModels(CharacterDescriptor& d)
{
    // Only body and face change colour.
    describeTextures(d, {{WENYO "wenyo_body.tga", WENYO "book.tga", WENYO "wenyo_face.tga"},
                         {WENYO "wenyo_body_another.tga", WENYO "book.tga", WENYO "wenyo_face_another.tga"}});
    // The variant is the row.
    d.anyOtherVariantIsAnother = false;
    // Every mesh lists face, body and book.
    std::int32_t materials[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS];
    // Slots follow the material order of the meshes, not the texture order: slot 0 takes texture
    // 2, the face. The array has no initial values, so this loop has to supply them.
    for (auto& slots : materials) {
        slots[0] = TEXTURE_FACE;
        slots[1] = TEXTURE_BODY;
        slots[2] = TEXTURE_BOOK;
    }
    // The walk loop starts right after the walk start, and the knock-down
    // ends on frame 99.
    describeMeshes(d,
                   {WENYO "03_taiki.x", WENYO "03_move.x", WENYO "03_atk_a.x", WENYO "03_dmg.x", WENYO "03_atk_s.x",
                    WENYO "03_spell.x"},
                   materials,
                   {{1, {{0, 60, 0}}},
                    {3, {{0, 9, 1}, {10, 50, 0}, {51, 60, 1}}},
                    {1, {{0, 40, 1}}},
                    {3, {{0, 10, 1}, {11, 40, 1}, {41, 99, 1}}},
                    {3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}},
                    {1, {{0, 90, 1}}}});
    d.motions = STANDARD_MOTIONS;
    // The same doll in both colours, its one clip repeating all bout.
    d.companion = {WENYO "doll.tga", WENYO "03_doll_taiki.x", {0, 60, 0}};
}

CharacterDescriptor describeWenyo()
{
    CharacterDescriptor d;
    describeModels(d);

    d.actorClass = actorClass<WenyoActor>;
    // linkDoll casts the fighter to WenyoActor without a check, so it fits only the actor class
    // set just above.
    d.linkCompanion = &WenyoActor::linkDoll;
    d.walkSpeed = 0.2f;
    d.turnSpeed = 0.7f;
    d.power = 450;
    d.circlePath = "./material/character/03_wenyo/03_eff_houjin.tga";
    d.circleSide = 1024;

    // One row below describes both a plane kind and a bullet kind, so the two numberings must
    // agree; row 0 is the straight shot, row 1 the orbit bullet.
    static_assert(WENYO_PLANE_STRAIGHT == WENYO_BULLET_STRAIGHT && WENYO_PLANE_ORBIT == WENYO_BULLET_ORBIT);
    describePairedKinds(d, {{WENYO "03_eff_01.tga", {0, 0, 128, 128}, PLANES_PER_KIND,
                             bulletClass<WenyoStraightBullet>, BULLETS_PER_KIND},
                            {WENYO "03_eff_02.tga", {0, 0, 128, 128}, PLANES_PER_KIND,
                             bulletClass<WenyoOrbitBullet>, BULLETS_PER_KIND}});
    // The first row holds the shots, the second the specials, and the column is the power level.
    // The counts must mirror the classes: 3, 6 and 9 shots, then 10, 20 and 30 ring bullets.
    describeShotAndSpecial(
        d,
        {{barrageClass<WenyoThreeShotBarrage>, barrageClass<WenyoSixShotBarrage>, barrageClass<WenyoNineShotBarrage>},
         {barrageClass<WenyoOneRingBarrage>, barrageClass<WenyoTwoRingBarrage>, barrageClass<WenyoThreeRingBarrage>}},
        {{WenyoThreeShotBarrage::BULLET_COUNT, WenyoSixShotBarrage::BULLET_COUNT, WenyoNineShotBarrage::BULLET_COUNT},
         {WenyoOneRingBarrage::BULLET_COUNT, WenyoTwoRingBarrage::BULLET_COUNT, WenyoThreeRingBarrage::BULLET_COUNT}},
        SHOT_COOLDOWN, SPECIAL_COOLDOWN);
    describeUnusableCards(d,
                          {WENYO "namespace03.tga", WENYO "if_spell_0.tga", WENYO "if_spell_1.tga",
                           WENYO "if_spell_2.tga", WENYO "if_spell_3.tga"},
                          SPELL_DURATION);
    return d;
}

}  // namespace

WenyoCharacter::WenyoCharacter() : data(describeWenyo()) {}

// Calls the helper and not release(), so no descriptor is rebuilt for an object that is going
// away. It also runs after an earlier release().
WenyoCharacter::~WenyoCharacter() { releaseCharacter(*this, &doll); }

void WenyoCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args, &doll); }

void WenyoCharacter::release()
{
    releaseCharacter(*this, &doll);
    data = describeWenyo();
}
