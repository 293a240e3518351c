#pragma once

#include "tree/asset.h"

namespace material {

// The shared hit effects, the power item, and each fighter's bullet images
// and magic circle.
void addEffectAssets(AssetList& assets);

}  // namespace material
