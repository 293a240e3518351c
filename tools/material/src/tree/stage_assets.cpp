/*
 * Lists the files of the library and the three landscapes, each with a function that builds its
 * bytes when called. Landscape names and seasons come from the table in landscapeFiles, which the
 * models also take their texture names from, so models and files agree.
 */
#include "tree/stage_assets.h"

#include "format/tga.h"
#include "format/xfile.h"
#include "stage/landscape.h"
#include "stage/landscape_textures.h"
#include "stage/library.h"
#include "stage/library_textures.h"
#include "stage/stage_set.h"

namespace material {

namespace {

Bytes modelBytes(const Model& model)
{
    const std::string text = encodeXFile(model);
    return Bytes(text.begin(), text.end());
}

}  // namespace

void addStageAssets(AssetList& assets)
{
    const std::string library = "material/bg/01_lib/";
    assets.push_back({library + "library.x", [] { return modelBytes(libraryModel()); }});
    for (int i = 0; i < LIBRARY_TEXTURE_COUNT; ++i) {
        const std::string name = std::string(libraryTextureName(i)) + ".tga";
        assets.push_back({library + name, [i] { return encodeTga(libraryTexture(i)); }});
        // The dark version has the same name with an underscore in front.
        assets.push_back({library + "_" + name, [i] { return encodeTga(darkLibraryTexture(i)); }});
    }
    // Starts at 1 because stage 0, the library, is handled above and has no entry in the landscape
    // table.
    for (int stage = 1; stage < STAGE_COUNT; ++stage) {
        const LandscapeFiles& files = landscapeFiles(stage);
        const std::string folder = "material/bg/" + files.folder + "/";
        assets.push_back({folder + files.model, [stage] { return modelBytes(landscapeFor(stage)); }});
        const Season season = files.season;
        // The table's texture order is mountain, ground, sky, and each index must be paired with
        // its matching painter.
        assets.push_back({folder + files.textures[0], [season] { return encodeTga(mountainTexture(season)); }});
        assets.push_back({folder + files.textures[1], [season] { return encodeTga(groundTexture(season)); }});
        assets.push_back({folder + files.textures[2], [season] { return encodeTga(skyTexture(season)); }});
    }
    // The summer stage alone has a separate cloud model. The texture name given to it must match
    // the file added next.
    assets.push_back({"material/bg/02_sum/pavin_summer_sky.x", [] { return modelBytes(cloudModel("g_cloud.tga")); }});
    assets.push_back({"material/bg/02_sum/g_cloud.tga", [] { return encodeTga(cloudTexture()); }});
}

}  // namespace material
