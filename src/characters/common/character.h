#pragma once

#include <cstdint>
#include <memory>

#include "characters/common/owned_table.h"

class Barrage;
class Barragemanager;
class Board;
class BillboardQuad;
class Bullet;
class BulletGraphicStock;
class BulletManager;
class BulletStock;
class Camera;
class ClipRangeTable;
class DrawList;
class GraphicsDevice;
class KeyBinding;
class Launcher;
class ModelInstance;
class MotionTable;
class PlayerActor;
class PointerArray;
class Texture;
class TextureList;
class TextureRegion;
class XModel;
struct PoseRecord;

// COLOUR_NORMAL or COLOUR_ANOTHER (app/game_context.h).
using ColourVariant = std::int32_t;

// The six animation meshes of every character, in this order.
enum CharacterMesh : std::int32_t {
    MESH_IDLE = 0,
    MESH_MOVE = 1,
    MESH_ATTACK_A = 2,
    MESH_DAMAGE = 3,
    MESH_ATTACK_S = 4,
    MESH_SPELL = 5,
};

inline constexpr std::uint32_t CHARACTER_MESH_COUNT = 6;
inline constexpr std::uint32_t CHARACTER_TEXTURE_COUNT = 3;
// Material slots of every mesh.
inline constexpr std::uint32_t CHARACTER_MATERIAL_SLOTS = 3;

// What the battle scene hands every character's set-up for one player.
struct CharacterSetupArgs {
    ColourVariant colourVariant = 0;
    GraphicsDevice* device = nullptr;
    DrawList* drawList = nullptr;
    Camera* camera = nullptr;
    KeyBinding* keyBinding = nullptr;
    PoseRecord* targetPose = nullptr;  // the other player's
    PoseRecord* ownerPose = nullptr;   // this player's
    // The new lists go here at once; from then on they are the battle
    // scene's, which frees them after the characters.
    BulletManager** bulletManagerOut = nullptr;
    Barragemanager** barragemanagerOut = nullptr;
};

// A playable character: everything its set-up builds for the battle, and
// the fighter the battle reads back. Constructed empty; the character's own
// class sets it up once and releases it before the battle scene deletes it.
class Character {
public:
    Character();
    // The battle scene deletes characters through this base; whatever a
    // release has not freed goes here.
    virtual ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // Frees what the set-up built and clears the fields; every character
    // class replaces it.
    virtual void release();

    std::unique_ptr<Texture> textures[CHARACTER_TEXTURE_COUNT];
    std::unique_ptr<TextureList> materialLists[CHARACTER_MESH_COUNT];
    std::unique_ptr<PointerArray> textureSets[CHARACTER_MESH_COUNT];
    std::unique_ptr<XModel> models[CHARACTER_MESH_COUNT];
    std::unique_ptr<ClipRangeTable> clipTables[CHARACTER_MESH_COUNT];
    std::unique_ptr<MotionTable> motionTable;
    std::unique_ptr<ModelInstance> modelInstance;
    // Per plane kind.
    OwnedTable<Texture> effectTextures;
    OwnedTable<TextureRegion> effectRegions;
    OwnedTable<Board> effectBoards;
    OwnedTable<OwnedTable<BillboardQuad>> planePools;
    // Per bullet kind.
    OwnedTable<OwnedTable<Bullet>> bulletPools;
    // Per attack group (shot, special, spell), per level.
    OwnedTable<OwnedTable<Barrage>> barrageGroups;
    OwnedTable<OwnedTable<Launcher>> launcherGroups;
    // The fighter; its HudPanel is the character's too.
    std::unique_ptr<PlayerActor> actor;
    std::unique_ptr<BulletGraphicStock> graphicStock;
    std::unique_ptr<BulletStock> bulletStock;
};
