#pragma once

#include "tree/asset.h"

namespace material {

// The option file and both key-binding files.
void addSettingsAssets(AssetList& assets);

}  // namespace material
