/*
 * Gathers the whole file list by letting each group append its entries to one list. The fighters
 * are created once and handed to both groups that draw them.
 */
#include "tree/catalogue.h"

#include "tree/effect_assets.h"
#include "tree/fighter_assets.h"
#include "tree/interface_assets.h"
#include "tree/settings_assets.h"
#include "tree/sound_assets.h"
#include "tree/stage_assets.h"

namespace material {

AssetList gameAssets()
{
    AssetList assets;
    addSettingsAssets(assets);
    const auto fighters = allFighters();
    addFighterAssets(assets, fighters);
    addStageAssets(assets);
    addEffectAssets(assets);
    addInterfaceAssets(assets, fighters);
    addSoundAssets(assets);
    return assets;
}

}  // namespace material
