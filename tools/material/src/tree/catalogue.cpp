#include "tree/catalogue.h"

#include "tree/fighter_assets.h"
#include "tree/settings_assets.h"

namespace material {

AssetList gameAssets()
{
    AssetList assets;
    addSettingsAssets(assets);
    const auto fighters = allFighters();
    addFighterAssets(assets, fighters);
    return assets;
}

}  // namespace material
