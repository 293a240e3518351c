/*
 * Fills a descriptor with the character's images, meshes, clips, pools, barrages and card data,
 * and hands it to the shared set-up and release code. The constructor writes plain data and builds
 * nothing, so setup() can rely on a complete descriptor. Both setup() and release() pass the same
 * orb block, which keeps the orb's pieces with this object while the actor merely points at the
 * orb. The kind numbers index the plane and bullet pools, and the level or card number indexes the
 * barrages.
 */
#include "characters/kesta/kesta_character.h"

#include "app/game_context.h"
#include "characters/common/character_setup.h"
#include "characters/kesta/kesta_actor.h"
#include "characters/kesta/kesta_first_spell_barrage.h"
#include "characters/kesta/kesta_homing_bullet.h"
#include "characters/kesta/kesta_homing_four_barrage.h"
#include "characters/kesta/kesta_homing_pair_barrage.h"
#include "characters/kesta/kesta_homing_six_barrage.h"
#include "characters/kesta/kesta_kinds.h"
#include "characters/kesta/kesta_nine_way_barrage.h"
#include "characters/kesta/kesta_parallel_shot_barrage.h"
#include "characters/kesta/kesta_pillar_bullet.h"
#include "characters/kesta/kesta_pillar_field_barrage.h"
#include "characters/kesta/kesta_rising_bullet.h"
#include "characters/kesta/kesta_rising_bullet2.h"
#include "characters/kesta/kesta_second_spell_barrage.h"
#include "characters/kesta/kesta_seven_way_barrage.h"
#include "characters/kesta/kesta_straight_bullet.h"

#define KESTA_FOLDER ".\\material\\character\\01_kesta\\"

namespace {

// Each clip is a first frame, a last frame and a flag: 0 repeats the clip, 1 plays it through
// once. The leading number has to match the clips listed after it.
constexpr MeshClips idleClips{1, {{0, 60, 0}}};
// The walk starts up to frame 10 and loops from 11.
constexpr MeshClips moveClips{3, {{0, 10, 1}, {11, 50, 0}, {51, 60, 1}}};
constexpr MeshClips specialClips{1, {{0, 40, 1}}};
// The knock-down runs to frame 100.
constexpr MeshClips damageClips{3, {{0, 10, 1}, {11, 40, 1}, {41, 100, 1}}};
constexpr MeshClips meleeClips{3, {{0, 15, 1}, {16, 30, 1}, {31, 60, 1}}};
// The cut-in's clip repeats for as long as it is shown.
constexpr MeshClips spellClips{1, {{0, 90, 0}}};

// Registers the three barrages of one index. Size and factory come from the same class, so a
// changed BULLET_COUNT carries over by itself. The cooldowns are the same at every index.
template <class Shot, class Special, class Spell>
void setLevel(CharacterDescriptor& d, int level)
{
    d.barrageClasses[ATTACK_SHOT][level] = barrageClass<Shot>;
    d.barrageSizes[ATTACK_SHOT][level] = Shot::BULLET_COUNT;
    d.barrageClasses[ATTACK_SPECIAL][level] = barrageClass<Special>;
    d.barrageSizes[ATTACK_SPECIAL][level] = Special::BULLET_COUNT;
    d.barrageClasses[ATTACK_SPELL][level] = barrageClass<Spell>;
    d.barrageSizes[ATTACK_SPELL][level] = Spell::BULLET_COUNT;
    d.shotCooldowns[level] = 15;
    d.specialCooldowns[level] = 180;
    d.spellCooldowns[level] = 60;
}

// The image region starts at the top left corner and is 128 high for every kind; just the width
// varies, 32 for the pillar and 128 for the others.
void setPlaneKind(CharacterDescriptor& d, std::uint32_t kind, const char* image, std::int32_t width,
                  std::int32_t planes, float scale)
{
    d.effectPaths[kind] = image;
    d.effectRegions[kind] = {0, 0, width, 128};
    d.planeStockSizes[kind] = planes;
    d.planeScales[kind] = scale;
}

// The factory and the pool size share the kind as index, so a kind counted in bulletKindCount
// needs its own call here.
void setBulletKind(CharacterDescriptor& d, std::uint32_t kind, BulletFactory create, std::int32_t objects)
{
    d.bulletClasses[kind] = create;
    d.bulletStockSizes[kind] = objects;
}

}  // namespace

KestaCharacter::KestaCharacter()
{
    CharacterDescriptor& d = data;
    // Only the body changes with the colours; any variant but the normal
    // one shows the other colours.
    d.texturePaths[COLOUR_NORMAL][0] = KESTA_FOLDER "kesta.tga";
    d.texturePaths[COLOUR_ANOTHER][0] = KESTA_FOLDER "kesta_another.tga";
    // Slots 1 and 2 are written into every colour row, so a lookup by colour finds a complete set
    // whichever row it uses.
    for (auto& row : d.texturePaths) {
        row[1] = KESTA_FOLDER "kesta_harai.tga";
        row[2] = KESTA_FOLDER "kesta_face.tga";
    }
    d.anyOtherVariantIsAnother = true;

    const char* const meshes[CHARACTER_MESH_COUNT] = {KESTA_FOLDER "01_taiki.x", KESTA_FOLDER "01_move.x",
                                                      KESTA_FOLDER "01_atk_a.x", KESTA_FOLDER "01_dmg.x",
                                                      KESTA_FOLDER "01_atk_s.x", KESTA_FOLDER "01_spell.x"};
    // Row m, entry j is the texture slot for material j of mesh m. With {2, 0, 1}, material 0
    // takes slot 2, the face image, material 1 the body in slot 0 and material 2 slot 1. The rows
    // follow the order of the mesh paths above.
    const std::int32_t materials[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS] = {
        {0, 1, 2}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {0, 1, 2}, {2, 0, 1}};
    const MeshClips clips[CHARACTER_MESH_COUNT] = {idleClips,   moveClips,  specialClips,
                                                   damageClips, meleeClips, spellClips};
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = meshes[m];
        for (std::uint32_t j = 0; j < CHARACTER_MATERIAL_SLOTS; ++j) d.materialTextures[m][j] = materials[m][j];
        d.meshClips[m] = clips[m];
    }
    // The orb's one clip repeats for the whole bout.
    d.companion = {KESTA_FOLDER "maga.tga", KESTA_FOLDER "magatama.x", {0, 100, 0}};

    // These two lines belong together: linkOrb casts the actor to KestaActor without a check, so
    // another actor class would need another link function.
    d.actorClass = actorClass<KestaActor>;
    d.linkCompanion = &KestaActor::linkOrb;
    d.walkSpeed = 0.25f;
    d.turnSpeed = 0.7f;
    d.power = 400;
    d.circlePath = "./material/character/01_kesta/01_eff_houjin.tga";
    d.circleSide = 512;

    d.planeKindCount = KESTA_PLANE_KINDS;
    setPlaneKind(d, KESTA_PLANE_SHOT, KESTA_FOLDER "01_eff_02.tga", 128, 4096, 1.0f);
    setPlaneKind(d, KESTA_PLANE_HOMING_HEAD, KESTA_FOLDER "blt_zab_00.tga", 128, 256, 1.0f);
    // A homing bullet takes one head and three trail planes, so its 256 objects need 256 heads and
    // 3 * 256 = 768 trails. Change these numbers together with the bullet pool below.
    setPlaneKind(d, KESTA_PLANE_HOMING_TRAIL, KESTA_FOLDER "blt_zab_01.tga", 128, 768, 1.0f);
    setPlaneKind(d, KESTA_PLANE_PILLAR, KESTA_FOLDER "01_eff_03.tga", 32, 4096, 2.0f);

    d.bulletKindCount = KESTA_BULLET_KINDS;
    setBulletKind(d, KESTA_BULLET_STRAIGHT, bulletClass<KestaStraightBullet>, 512);
    setBulletKind(d, KESTA_BULLET_HOMING, bulletClass<KestaHomingBullet>, 256);
    setBulletKind(d, KESTA_BULLET_RISING, bulletClass<KestaRisingBullet>, 10);
    setBulletKind(d, KESTA_BULLET_RISING2, bulletClass<KestaRisingBullet2>, 10);
    setBulletKind(d, KESTA_BULLET_PILLAR, bulletClass<KestaPillarBullet>, 2048);

    d.attackGroupCount = MAX_ATTACK_GROUPS;
    for (auto& launchers : d.launcherCounts) launchers = ATTACK_LEVELS;
    // The first two barrages belong to a power level, but the third is picked by card number:
    // fireSpecial() indexes the spell launchers with spellIndex. The pillar field is therefore
    // card 2 at any level.
    setLevel<KestaParallelShotBarrage, KestaHomingPairBarrage, KestaFirstSpellBarrage>(d, 0);
    setLevel<KestaSevenWayBarrage, KestaHomingFourBarrage, KestaSecondSpellBarrage>(d, 1);
    setLevel<KestaNineWayBarrage, KestaHomingSixBarrage, KestaPillarFieldBarrage>(d, 2);

    const char* const hud[HUD_IMAGE_COUNT] = {KESTA_FOLDER "if_name.tga", KESTA_FOLDER "if_spell_0.tga",
                                              KESTA_FOLDER "if_spell_1.tga", KESTA_FOLDER "if_spell_2.tga",
                                              KESTA_FOLDER "if_spell_3.tga"};
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) d.hudImagePaths[i] = hud[i];
    // Only card 2 can be used, and it is selected from the start.
    const std::int32_t durations[HUD_SPELL_COUNT] = {900, 900, 1200};
    // Durations are held per card, so the usable card 2 gets the 1200.
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) d.spellDurations[k] = durations[k];
    d.spellAvailable[2] = 1;
    d.selectedSpell = 2;
}

// The body runs while orb and data still exist, which release() needs. It also runs after an
// earlier explicit release(), so that call may come twice.
KestaCharacter::~KestaCharacter() { release(); }

void KestaCharacter::setup(const CharacterSetupArgs& args) { setupCharacter(*this, data, args, &orb); }

void KestaCharacter::release() { releaseCharacter(*this, &orb); }
