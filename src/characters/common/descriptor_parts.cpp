/*
 * Copies the compact tables a character class writes into its CharacterDescriptor. The functions
 * write separate groups of fields and read nothing back, so they can be called in any order, and
 * fields they leave out keep their earlier values. Paths are copied as pointers only, so the
 * strings must live as long as the descriptor is used.
 */
#include "characters/common/descriptor_parts.h"

void describeTextures(CharacterDescriptor& d, const char* const (&paths)[COLOUR_VARIANTS][CHARACTER_TEXTURE_COUNT])
{
    for (std::uint32_t row = 0; row < COLOUR_VARIANTS; ++row)
        for (std::uint32_t i = 0; i < CHARACTER_TEXTURE_COUNT; ++i) d.texturePaths[row][i] = paths[row][i];
}

void describeMeshes(CharacterDescriptor& d, const char* const (&paths)[CHARACTER_MESH_COUNT],
                    const std::int32_t (&materials)[CHARACTER_MESH_COUNT][CHARACTER_MATERIAL_SLOTS],
                    const MeshClips (&clips)[CHARACTER_MESH_COUNT])
{
    // One pass per mesh keeps its path, its row of material textures and its clips under the same
    // index m, which the set-up uses for all three.
    for (std::uint32_t m = 0; m < CHARACTER_MESH_COUNT; ++m) {
        d.meshPaths[m] = paths[m];
        for (std::uint32_t j = 0; j < CHARACTER_MATERIAL_SLOTS; ++j) d.materialTextures[m][j] = materials[m][j];
        d.meshClips[m] = clips[m];
    }
}

void describePairedKinds(CharacterDescriptor& d, const PairedKind (&kinds)[PAIRED_KINDS])
{
    // Both counts are 2, below MAX_PLANE_KINDS and MAX_BULLET_KINDS, so the entries from index 2
    // on are left alone and are not counted.
    d.planeKindCount = PAIRED_KINDS;
    d.bulletKindCount = PAIRED_KINDS;
    for (std::uint32_t k = 0; k < PAIRED_KINDS; ++k) {
        d.effectPaths[k] = kinds[k].image;
        d.effectRegions[k] = kinds[k].region;
        d.planeStockSizes[k] = kinds[k].planes;
        d.planeScales[k] = 1.0f;
        d.bulletClasses[k] = kinds[k].bulletClass;
        d.bulletStockSizes[k] = kinds[k].bullets;
    }
}

void describeShotAndSpecial(CharacterDescriptor& d, const BarrageFactory (&classes)[2][ATTACK_LEVELS],
                            const std::int32_t (&sizes)[2][ATTACK_LEVELS], std::int32_t shotCooldown,
                            std::int32_t specialCooldown)
{
    // With 2 groups, the ATTACK_SPELL row, its launcher count and spellCooldowns are not written
    // here.
    d.attackGroupCount = 2;
    for (std::uint32_t g = 0; g < 2; ++g) {
        d.launcherCounts[g] = ATTACK_LEVELS;
        for (std::uint32_t level = 0; level < ATTACK_LEVELS; ++level) {
            d.barrageClasses[g][level] = classes[g][level];
            d.barrageSizes[g][level] = sizes[g][level];
        }
    }
    // One value fills the whole row: a shotCooldown of 20 gives 20, 20, 20 for the three levels.
    for (std::uint32_t level = 0; level < ATTACK_LEVELS; ++level) {
        d.shotCooldowns[level] = shotCooldown;
        d.specialCooldowns[level] = specialCooldown;
    }
}

void describeUnusableCards(CharacterDescriptor& d, const char* const (&images)[HUD_IMAGE_COUNT],
                           std::int32_t duration)
{
    for (int i = 0; i < HUD_IMAGE_COUNT; ++i) d.hudImagePaths[i] = images[i];
    // The duration is stored even though the available flag is 0, since buildHud copies both to
    // the panel.
    for (int k = 0; k < HUD_SPELL_COUNT; ++k) {
        d.spellDurations[k] = duration;
        d.spellAvailable[k] = 0;
    }
    d.selectedSpell = 0;
}
