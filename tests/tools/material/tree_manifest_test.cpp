/*
 * Tests how a manifest of file sizes decides which assets must be written again. Each test writes
 * a small tree into a scratch folder, takes its manifest, then damages or removes something and
 * looks at what staleAssets returns. The makers count their calls, which shows that files in good
 * order are not made twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"
#include "tree/tree_manifest.h"
#include "tree/tree_writer.h"

namespace fs = std::filesystem;

namespace {

// Three small files, counting how often each is made.
struct SmallTree {
    SmallTree()
    {
        for (const char* path : {"material/a.bin", "material/sub/b.bin", "keybind1"})
            assets.push_back(material::Asset{path, [this, path] {
                                                 ++made[path];
                                                 return material::Bytes(std::string(path).size(), 7);
                                             }});
    }
    std::string file(const std::string& path) const { return (fs::path(folder.path()) / path).string(); }

    ScratchFolder folder;
    material::AssetList assets;
    std::map<std::string, int> made;
};

}  // namespace

TEST(TreeManifest, OnlyMissingOrResizedFilesAreStale)
{
    SmallTree tree;
    ASSERT_TRUE(material::writeTree(tree.folder.path(), tree.assets, 1));
    const material::TreeManifest manifest = material::manifestOf(tree.folder.path(), tree.assets);
    EXPECT_EQ(manifest.at("material/sub/b.bin"), std::string("material/sub/b.bin").size());
    EXPECT_TRUE(material::staleAssets(tree.folder.path(), tree.assets, manifest).empty());

    fs::remove(tree.file("material/a.bin"));
    // The temporary stream closes at the end of this statement, so the file is 1 byte long instead
    // of 8 before staleness is checked.
    std::ofstream(tree.file("keybind1"), std::ios::trunc) << "x";  // damaged
    const material::AssetList stale = material::staleAssets(tree.folder.path(), tree.assets, manifest);
    ASSERT_EQ(stale.size(), 2u);
    // Stale assets keep the order of the asset list, and the untouched file between these two is
    // skipped.
    EXPECT_EQ(stale[0].path, "material/a.bin");
    EXPECT_EQ(stale[1].path, "keybind1");

    ASSERT_TRUE(material::writeTree(tree.folder.path(), stale, 1));
    EXPECT_TRUE(material::staleAssets(tree.folder.path(), tree.assets, manifest).empty());
    EXPECT_EQ(tree.made["material/sub/b.bin"], 1);
    EXPECT_EQ(tree.made["keybind1"], 2);
}

TEST(TreeManifest, ReadsBackWhatItWroteAndRefusesAnUnreadableList)
{
    SmallTree tree;
    ASSERT_TRUE(material::writeTree(tree.folder.path(), tree.assets, 1));
    const material::TreeManifest manifest = material::manifestOf(tree.folder.path(), tree.assets);
    const std::string list = tree.file("manifest");
    ASSERT_TRUE(material::writeManifest(list, manifest));
    // An empty optional never equals a manifest, so a failed read fails here as well.
    EXPECT_EQ(material::readManifest(list), manifest);

    // Replaces the good list with a line holding only a number.
    std::ofstream(list, std::ios::trunc) << "12\n";
    EXPECT_FALSE(material::readManifest(list).has_value());
    EXPECT_FALSE(material::readManifest(tree.file("none")).has_value());
    // A file the list does not name is stale.
    EXPECT_EQ(material::staleAssets(tree.folder.path(), tree.assets, {}).size(), 3u);
}
