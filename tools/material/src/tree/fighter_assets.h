#pragma once

#include <memory>
#include <vector>

#include "character/fighter_cache.h"
#include "tree/asset.h"

namespace material {

// The four fighters in id order, each built once for all its files.
std::vector<std::shared_ptr<FighterCache>> allFighters();

// Each fighter's textures in both colours, its six model files and its
// companion.
void addFighterAssets(AssetList& assets, const std::vector<std::shared_ptr<FighterCache>>& fighters);

}  // namespace material
