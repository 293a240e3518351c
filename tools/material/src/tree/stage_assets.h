#pragma once

#include "tree/asset.h"

namespace material {

// The four stages' models and textures (the library's dark set included).
void addStageAssets(AssetList& assets);

}  // namespace material
