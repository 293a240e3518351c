/*
 * Generates the full material tree and checks it as a whole: the files the game asks for exist and
 * are not empty, and two separate runs give identical results. everyFile loads a tree into a map
 * by relative path, so trees under different roots can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "decoders.h"
#include "game_paths.h"
#include "generated_tree.h"

namespace {

std::map<std::string, std::vector<std::uint8_t>> everyFile(const std::string& root)
{
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).generic_string()] = readBytes(entry.path().string());
    return files;
}

}  // namespace

TEST(MaterialTree, EveryFileTheGameOpensIsWrittenWithTheCaseItAsksFor)
{
    const GeneratedTree tree;
    ASSERT_TRUE(tree.written());
    std::vector<std::string> wanted;
    for (const GamePath& p : gamePaths()) wanted.push_back(p.inTree());
    for (const std::string& p : effectPaths()) wanted.push_back(p);
    for (const std::string& relative : wanted) {
        SCOPED_TRACE(relative);
        // On a case-sensitive file system this lookup also proves the letter case of the name.
        EXPECT_TRUE(std::filesystem::is_regular_file(tree.path(relative)));
        EXPECT_GT(std::filesystem::file_size(tree.path(relative)), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(tree.path("material/sound/SE19.ogg")));
}

TEST(MaterialTree, TwoRunsWriteTheSameBytesWhateverTheThreads)
{
    const GeneratedTree first(nullptr, 3);
    const GeneratedTree second(nullptr, 8);
    ASSERT_TRUE(first.written());
    ASSERT_TRUE(second.written());
    const auto a = everyFile(first.root()), b = everyFile(second.root());
    // Equal counts, with each path of a found in b below, mean that neither run has a file the
    // other lacks.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        SCOPED_TRACE(path);
        const auto other = b.find(path);
        ASSERT_NE(other, b.end());
        // Compared inside EXPECT_TRUE so that a mismatch reports the path without printing the
        // file contents.
        EXPECT_TRUE(bytes == other->second);
    }
}
