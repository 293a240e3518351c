/*
 * Lists each fighter's textures and models, then the two companions. Paths are worked out at once
 * from the design, while images and models are made when an entry's function is called. Those
 * functions share ownership of the fighter's cache, so it lives as long as any entry that needs
 * it.
 */
#include "tree/fighter_assets.h"

#include "character/companions.h"
#include "character/dorvia.h"
#include "character/fighter_model.h"
#include "character/fiuna.h"
#include "character/kesta.h"
#include "character/wenyo.h"
#include "format/tga.h"
#include "format/xfile.h"
#include "model/texture_baker.h"

namespace material {

namespace {

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The figure, palette and model come in as plain functions and are captured by value along with
// the flag. Both entries call build themselves, so neither depends on the other having run first.
void addCompanion(AssetList& assets, const std::string& folder, const std::string& texture, const std::string& model,
                  Figure (*build)(), Palette (*colours)(), Model (*toModel)(const Figure&), bool bakeLight)
{
    assets.push_back({folder + texture, [=] { return encodeTga(bakeTexture(build(), 0, colours(), bakeLight)); }});
    assets.push_back({folder + model, [=] { return textBytes(encodeXFile(toModel(build()))); }});
}

}  // namespace

std::vector<std::shared_ptr<FighterCache>> allFighters()
{
    // The position in this list serves as the fighter's id in addInterfaceAssets, so the order
    // must not change.
    return {std::make_shared<FighterCache>(kestaDesign()), std::make_shared<FighterCache>(dorviaDesign()),
            std::make_shared<FighterCache>(wenyoDesign()), std::make_shared<FighterCache>(fiunaDesign())};
}

void addFighterAssets(AssetList& assets, const std::vector<std::shared_ptr<FighterCache>>& fighters)
{
    for (const auto& fighter : fighters) {
        // This reference serves for building paths within the loop body; the functions below
        // capture the shared pointer instead.
        const FighterDesign& design = fighter->design();
        const std::string folder = "material/character/" + design.folder + "/";
        for (int variant = 0; variant < COLOUR_VARIANTS; ++variant)
            for (int index = 0; index < 3; ++index) {
                const std::string& file = design.textureFiles[static_cast<std::size_t>(variant)][static_cast<std::size_t>(index)];
                // A texture both colours share is written once.
                if (variant > 0 && file == design.textureFiles[0][static_cast<std::size_t>(index)]) continue;
                // Variant and index are captured by value, since the loop counters are gone by the
                // time the function runs.
                assets.push_back({folder + file, [fighter, variant, index] {
                                      return encodeTga(fighter->texture(variant, index));
                                  }});
            }
        // The file name joins the design's number and the mesh's name: "03" and "taiki" would give
        // 03_taiki.x.
        for (int mesh = 0; mesh < MESH_COUNT; ++mesh)
            assets.push_back({folder + design.number + "_" + MESH_NAMES[static_cast<std::size_t>(mesh)] + ".x",
                              [fighter, mesh] {
                                  return textBytes(encodeXFile(fighterModel(fighter->design(), fighter->figure(), mesh)));
                              }});
    }
    // The orb is lit by the game; the doll, like the fighters, is not.
    addCompanion(assets, "material/character/01_kesta/", "maga.tga", "magatama.x", orbFigure, orbColours, orbModel, false);
    addCompanion(assets, "material/character/03_wenyo/", "doll.tga", "03_doll_taiki.x", dollFigure, dollColours, dollModel,
                 true);
}

}  // namespace material
