/*
 * Loads three textures into one array and hands the set the addresses of its elements, so the
 * array has to stay alive while the set is in use.
 */
#include "battle/stages/landscape_files.h"

#include "battle/stages/stage_textures.h"
#include "media/graphics/texture.h"

std::unique_ptr<Texture[]> loadLandscapeTextures(plat::gfx::Device* device, const LandscapeFiles& files,
                                                 StageTextureSet& set)
{
    const char* const paths[] = {files.ground, files.mountain, files.sky};
    std::unique_ptr<Texture[]> textures = loadStageTextures(device, paths, 3);
    if (set.create(3) == 0 && textures != nullptr) {
        // Slot 0 takes the mountain, which was loaded second.
        set.place(0, &textures[1]);
        set.place(1, &textures[0]);
        set.place(2, &textures[2]);
    }
    return textures;
}
