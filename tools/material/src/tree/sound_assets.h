#pragma once

#include "tree/asset.h"

namespace material {

// The 26 sound effects and the six music themes.
void addSoundAssets(AssetList& assets);

}  // namespace material
