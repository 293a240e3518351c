/*
 * Lists the effect images as paths with functions that paint and encode them when called. Bullet
 * and circle file names come from each fighter's look, which is therefore read while the list is
 * built.
 */
#include "tree/effect_assets.h"

#include "character/fighter.h"
#include "character/fighter_look.h"
#include "effects/effect_images.h"
#include "format/tga.h"

namespace material {

namespace {

// Indexed by fighter id, so the order must match the ids fighterLook takes.
const char* const FOLDERS[4] = {"01_kesta", "02_dorvia", "03_wenyo", "04_fiuna"};

}  // namespace

void addEffectAssets(AssetList& assets)
{
    assets.push_back({"material/effect/particle.tga", [] { return encodeTga(particleSheet()); }});
    assets.push_back({"material/effect/ring2.tga", [] { return encodeTga(ringImage()); }});
    assets.push_back({"material/effect/thunder.tga", [] { return encodeTga(thunderImage()); }});
    assets.push_back({"material/interface/battle/itempower.tga", [] { return encodeTga(powerItemImage()); }});
    for (int id = 0; id < 4; ++id) {
        const FighterLook look = fighterLook(id);
        const std::string folder = std::string("material/character/") + FOLDERS[id] + "/";
        // The init-capture copies the bullet into the function, which outlives the local look that
        // the loop refers to.
        for (const auto& [file, bullet] : look.bullets)
            assets.push_back({folder + file, [bullet = bullet] { return encodeTga(bulletImage(bullet)); }});
        assets.push_back({folder + look.circleFile, [id] { return encodeTga(magicCircle(fighterLook(id).circle)); }});
    }
}

}  // namespace material
