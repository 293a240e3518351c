#pragma once

#include <string>

#include "tree/asset.h"

namespace material {

// Makes every asset and writes it below `folder`, on up to `threads` threads.
// The bytes do not depend on the thread count. Returns false (after telling
// why on standard error) when a file cannot be written.
bool writeTree(const std::string& folder, const AssetList& assets, unsigned threads);

}  // namespace material
