#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tree/asset.h"

namespace material {

// The files of a written tree and their sizes, by path below its folder.
using TreeManifest = std::map<std::string, std::uintmax_t>;

// The sizes of the assets' files as they stand in `folder`.
TreeManifest manifestOf(const std::string& folder, const AssetList& assets);

// One "size path" line a file; false when it cannot be written.
bool writeManifest(const std::string& file, const TreeManifest& manifest);
// Nothing when the file is missing or unreadable.
std::optional<TreeManifest> readManifest(const std::string& file);

// The assets whose file in `folder` is missing or not of the size the
// manifest lists (all of them when the manifest does not list one).
AssetList staleAssets(const std::string& folder, const AssetList& assets, const TreeManifest& manifest);

}  // namespace material
