#pragma once

#include <array>
#include <cstdint>
#include <new>

#include "battle/fighter/motion.h"
#include "battle/fighter/player_actor.h"
#include "battle/hud/hud_panel.h"
#include "characters/common/character.h"

// The most of each kind any character has.
inline constexpr std::uint32_t MAX_PLANE_KINDS = 4;
inline constexpr std::uint32_t MAX_BULLET_KINDS = 5;
inline constexpr std::uint32_t MAX_ATTACK_GROUPS = 3;
inline constexpr std::uint32_t MAX_MESH_CLIPS = 3;
// Levels of an attack group: power levels, or spell cards for the spell group.
inline constexpr std::uint32_t ATTACK_LEVELS = 3;
inline constexpr std::uint32_t COLOUR_VARIANTS = 2;

inline constexpr std::uint32_t ATTACK_SHOT = 0;
inline constexpr std::uint32_t ATTACK_SPECIAL = 1;
inline constexpr std::uint32_t ATTACK_SPELL = 2;

// How a character names the classes its set-up creates without knowing them.
using ActorFactory = PlayerActor* (*)();
using BulletFactory = Bullet* (*)();
using BarrageFactory = Barrage* (*)();
// Gives an actor class that carries a companion model its instance.
using CompanionLink = void (*)(PlayerActor& actor, ModelInstance* companion);

template <class Base, class Derived>
Base* createObject()
{
    return new (std::nothrow) Derived();
}
template <class T>
inline constexpr ActorFactory actorClass = &createObject<PlayerActor, T>;
template <class T>
inline constexpr BulletFactory bulletClass = &createObject<Bullet, T>;
template <class T>
inline constexpr BarrageFactory barrageClass = &createObject<Barrage, T>;

// One animation clip of a mesh in frames; a play count of 0 repeats it for
// ever, 1 plays it once and holds the last pose.
struct ClipFrames {
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t playCount = 0;
};

struct MeshClips {
    std::int32_t count = 0;
    ClipFrames clips[MAX_MESH_CLIPS];
};

struct MotionEntry {
    std::int32_t mesh = 0;
    std::int32_t clip = 0;
};

struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct CompanionData {
    const char* texturePath = nullptr;
    const char* meshPath = nullptr;  // null: the character has no companion
    ClipFrames clip;
};

// The motions of every character: (mesh, clip) per Motion.
inline constexpr std::array<MotionEntry, MOTION_COUNT> STANDARD_MOTIONS = {{
    {MESH_IDLE, 0},     {MESH_MOVE, 0},     {MESH_MOVE, 1},     {MESH_MOVE, 2},
    {MESH_ATTACK_A, 0}, {MESH_DAMAGE, 0},   {MESH_DAMAGE, 1},   {MESH_DAMAGE, 2},
    {MESH_ATTACK_S, 0}, {MESH_ATTACK_S, 1}, {MESH_ATTACK_S, 2}, {MESH_SPELL, 0},
}};

// Everything a character's set-up builds from: files, tables, pool sizes,
// classes and numbers. Filled by the character's constructor, read by the
// set-up, never changed by a release. Plane kind k and bullet kind k are
// numbered separately; counts past the arrays count as the arrays' size.
struct CharacterDescriptor {
    // [variant][texture], textures in the character's own order.
    const char* texturePaths[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT] = {};
    // Set: every variant but COLOUR_NORMAL shows COLOUR_ANOTHER. Clear: the
    // variant is the row, and one outside the table shows COLOUR_NORMAL.
    bool anyOtherVariantIsAnother = false;
    // [mesh][material slot]: the texture index shown in the slot.
    std::int32_t materialTextures[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS] = {};
    const char* meshPaths[CHARACTER_MESH_COUNT] = {};
    MeshClips meshClips[CHARACTER_MESH_COUNT];
    std::array<MotionEntry, MOTION_COUNT> motions = STANDARD_MOTIONS;
    CompanionData companion;

    ActorFactory actorClass = ::actorClass<PlayerActor>;
    CompanionLink linkCompanion = nullptr;
    float walkSpeed = 0;
    float turnSpeed = 0;
    std::int32_t power = 0;
    const char* circlePath = nullptr;
    std::int32_t circleSide = 0;

    std::int32_t planeKindCount = 0;
    const char* effectPaths[MAX_PLANE_KINDS] = {};
    PixelRect effectRegions[MAX_PLANE_KINDS];
    std::int32_t planeStockSizes[MAX_PLANE_KINDS] = {};
    float planeScales[MAX_PLANE_KINDS] = {1.0f, 1.0f, 1.0f, 1.0f};

    std::int32_t bulletKindCount = 0;
    BulletFactory bulletClasses[MAX_BULLET_KINDS] = {};
    std::int32_t bulletStockSizes[MAX_BULLET_KINDS] = {};

    // Shot, special and, for a character with spell cards, spell.
    std::int32_t attackGroupCount = 0;
    BarrageFactory barrageClasses[MAX_ATTACK_GROUPS][ATTACK_LEVELS] = {};
    std::int32_t barrageSizes[MAX_ATTACK_GROUPS][ATTACK_LEVELS] = {};
    std::int32_t launcherCounts[MAX_ATTACK_GROUPS] = {};
    std::int32_t shotCooldowns[ATTACK_LEVELS] = {};
    std::int32_t specialCooldowns[ATTACK_LEVELS] = {};
    std::int32_t spellCooldowns[ATTACK_LEVELS] = {};

    // Name plate, card overlay, then the pictures of cards 0, 1, 2.
    const char* hudImagePaths[HUD_IMAGE_COUNT] = {};
    std::int32_t spellDurations[HUD_SPELL_COUNT] = {};
    std::uint8_t spellAvailable[HUD_SPELL_COUNT] = {};
    std::int32_t selectedSpell = 0;
};
