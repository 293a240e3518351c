#pragma once

#include "tree/asset.h"

namespace material {

// Every file of the game's data tree.
AssetList gameAssets();

}  // namespace material
