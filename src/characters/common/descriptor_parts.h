#pragma once

#include <cstdint>

#include "characters/common/character_descriptor.h"

// Pieces of character data that several characters write the same way.

// The three images of each colour, in the character's texture order.
void describeTextures(CharacterDescriptor& d, const char* const (&paths)[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT]);

// Each mesh's file, the texture each of its material slots shows, its clips.
void describeMeshes(CharacterDescriptor& d, const char* const (&paths)[CHARACTER_MESH_COUNT],
                    const std::int32_t (&materials)[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS],
                    const MeshClips (&clips)[CHARACTER_MESH_COUNT]);

// A plane kind and the bullet kind of the same number, for a character
// whose two are numbered alike: the image with its region, its planes at
// scale 1, and the bullets of its class.
struct PairedKind {
    const char* image;
    PixelRect region;
    std::int32_t planes;
    BulletFactory bulletClass;
    std::int32_t bullets;
};
inline constexpr std::uint32_t PAIRED_KINDS = 2;
void describePairedKinds(CharacterDescriptor& d, const PairedKind (&kinds)[PAIRED_KINDS]);

// Shot and special groups of three levels, each group with one cooldown for
// all its levels; no spell group.
void describeShotAndSpecial(CharacterDescriptor& d, const BarrageFactory (&classes)[2][ATTACK_LEVELS],
                            const std::int32_t (&sizes)[2][ATTACK_LEVELS], std::int32_t shotCooldown,
                            std::int32_t specialCooldown);

// The five HUD images, and three cards of `duration` frames shown, none of
// them usable, the first selected.
void describeUnusableCards(CharacterDescriptor& d, const char* const (&images)[HUD_IMAGE_COUNT],
                           std::int32_t duration);
