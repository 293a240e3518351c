#pragma once

#include <memory>
#include <vector>

#include "character/fighter_cache.h"
#include "tree/asset.h"

namespace material {

// The title picture, the character select's pictures, the battle's result
// pictures and divider, and each fighter's HUD images.
void addInterfaceAssets(AssetList& assets, const std::vector<std::shared_ptr<FighterCache>>& fighters);

}  // namespace material
