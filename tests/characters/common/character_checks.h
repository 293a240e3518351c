#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "battle/fighter/motion.h"
#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"

class HudPanel;

// Every file a character's data names: textures of both colours, meshes,
// the companion's two files when it has one, the circle, the bullet images
// and the HUD images.
std::vector<const char*> namedFiles(const CharacterDescriptor& d);

// Each named file is a file of the tree the test runs in.
void expectFilesInTree(const std::vector<const char*>& files);

// A motion's mesh and clip, and the clip's frames and play count.
struct MotionClip {
    Motion motion;
    CharacterMesh mesh;
    int clip, start, end, playCount;
};

// The motion table plays each motion from its mesh's clip, at 0.008 seconds
// a frame; the meshes with one clip and those with three hold as many.
void expectMotionClips(const Character& character, const std::vector<MotionClip>& motions);

struct FighterNumbers {
    float walkSpeed;
    float turnSpeed;
    std::int32_t power;
    float circleSide;
};

// The fighter is drawn by the character's model and has its numbers, the
// shared ones (half size, height, life) and its whole magic circle.
void expectFighterNumbers(const Character& character, const FighterNumbers& numbers);

// Bullet kind k's pools: 4096 planes on a 128 x 128 cut of its image and
// 1024 bullets, each stock holding as many.
void expectPoolsOfKind(const Character& character, std::uint32_t k);

// One attack: its group (0 shots, 1 specials) and power level, its
// barrage's class and bullet count and its launcher's cooldown.
struct Attack {
    std::uint32_t group, level;
    const std::type_info& type;
    std::uint32_t bullets;
    std::int32_t cooldown;
};

// Each attack's barrage is of its class with its bullets, and its launcher
// has its cooldown and is ready at once.
void expectAttacks(const Character& character, const std::vector<Attack>& attacks);

// The HUD shows the first card selected and every card for 900 frames,
// none of them usable.
void expectUnusableSpellCards(const HudPanel* hud);

// How many objects of the bullet kind's pool are in use.
std::uint32_t bulletsInUse(const Character& character, std::uint32_t kind);
