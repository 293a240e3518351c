#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace material {

// One file of the data tree: its path below the tree's folder (forward
// slashes, the case the game asks for) and how to make its bytes.
struct Asset {
    std::string path;
    std::function<Bytes()> make;
};

using AssetList = std::vector<Asset>;

}  // namespace material
