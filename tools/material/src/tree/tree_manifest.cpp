/*
 * Takes a size snapshot of a folder's asset files, stores it as text and later compares the folder
 * with it to pick out assets that differ. Both the snapshot and the comparison measure files
 * through sizeOf, and only sizes are compared, not contents.
 */
#include "tree/tree_manifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace material {

namespace {

std::optional<std::uintmax_t> sizeOf(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    // On failure file_size returns the largest uintmax_t, so ec must be checked before the number
    // is used.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace

TreeManifest manifestOf(const std::string& folder, const AssetList& assets)
{
    TreeManifest manifest;
    for (const Asset& asset : assets)
        if (const auto size = sizeOf(std::filesystem::path(folder) / asset.path)) manifest[asset.path] = *size;
    return manifest;
}

bool writeManifest(const std::string& file, const TreeManifest& manifest)
{
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [path, size] : manifest) out << size << ' ' << path << '\n';
    return static_cast<bool>(out);
}

std::optional<TreeManifest> readManifest(const std::string& file)
{
    std::ifstream in(file);
    if (!in) return std::nullopt;
    TreeManifest manifest;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::uintmax_t size = 0;
        std::string path;
        // The path is the whole rest of the line, so "120 a b.png" gives 120 and "a b.png". One
        // malformed or blank line rejects the whole manifest.
        if (!(fields >> size) || !(fields >> std::ws) || !std::getline(fields, path) || path.empty()) return std::nullopt;
        manifest[path] = size;
    }
    return manifest;
}

AssetList staleAssets(const std::string& folder, const AssetList& assets, const TreeManifest& manifest)
{
    AssetList stale;
    for (const Asset& asset : assets) {
        const auto listed = manifest.find(asset.path);
        const auto size = sizeOf(std::filesystem::path(folder) / asset.path);
        // An empty optional differs from every number, so a missing file counts as stale even when
        // listed as 0 bytes.
        if (listed == manifest.end() || size != listed->second) stale.push_back(asset);
    }
    return stale;
}

}  // namespace material
