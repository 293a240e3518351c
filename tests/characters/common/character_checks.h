#pragma once

#include <cstdint>
#include <vector>

#include "battle/fighter/motion.h"
#include "characters/common/character.h"
#include "characters/common/character_descriptor.h"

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

// How many objects of the bullet kind's pool are in use.
std::uint32_t bulletsInUse(const Character& character, std::uint32_t kind);
