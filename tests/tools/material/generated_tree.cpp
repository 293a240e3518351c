/*
 * Writes the generator's assets, or those a filter keeps, into a scratch folder and records
 * whether that worked.
 */
#include "generated_tree.h"

#include "tree/catalogue.h"
#include "tree/tree_writer.h"

GeneratedTree::GeneratedTree(const std::function<bool(const std::string&)>& keep, unsigned threads)
{
    material::AssetList assets;
    for (material::Asset& asset : material::gameAssets())
        if (!keep || keep(asset.path)) assets.push_back(std::move(asset));
    written_ = !folder_.path().empty() && material::writeTree(folder_.path(), assets, threads);
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test comes first, as the subtraction would wrap for a shorter text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
