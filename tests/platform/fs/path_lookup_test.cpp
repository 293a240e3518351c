/*
 * Checks that files are found through backslashes and names in the wrong case, using real files
 * that TempDir puts on disk. Each test writes a few files, then asks for them through openFile,
 * resolvePath or fileExists.
 */
#include "platform/fs/path_lookup.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/fake/temp_dir.h"

using plat::fake::TempDir;
using plat::fs::openFile;
using plat::fs::resolvePath;

namespace {

// Reads to the end and closes the stream, so a caller must not use it afterwards. It has to be
// non-null, which the tests assert first.
std::string readAll(std::FILE* file)
{
    std::string out;
    char buffer[64];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, n);
    std::fclose(file);
    return out;
}

}  // namespace

TEST(PathLookup, BackslashesAndWrongCaseFindTheFile)
{
    TempDir dir;
    dir.write("material/sound/SE01.ogg", "effect");
    dir.write("material/Character/01_kesta/Body.tga", "body");

    for (const char* relative : {"/material/sound/SE01.ogg", "\\material\\sound\\SE01.ogg", "/MATERIAL/Sound/se01.OGG",
                                 "\\material\\character\\01_KESTA\\body.tga"}) {
        SCOPED_TRACE(relative);
        std::FILE* file = openFile(dir.path() + relative, "rb");
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(readAll(file).empty());
    }
}

TEST(PathLookup, ExactNameWinsOverOtherCases)
{
    TempDir dir;
    // Both files can exist only where the file system tells case apart. A capital N sorts before a
    // small n, so Name.txt is the one a name in neither spelling falls back to.
    dir.write("a/Name.txt", "upper");
    dir.write("a/name.txt", "lower");
    std::FILE* exact = openFile(dir.path() + "/a/name.txt", "rb");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(readAll(exact), "lower");
    // Neither matches as written: the choice is stable, the first in byte order.
    std::FILE* folded = openFile(dir.path() + "/A/NAME.TXT", "rb");
    ASSERT_NE(folded, nullptr);
    EXPECT_EQ(readAll(folded), "upper");
}

TEST(PathLookup, MissingFilesAndFoldersAreNotOpened)
{
    TempDir dir;
    dir.write("material/option", "x");
    EXPECT_EQ(openFile(dir.path() + "/material/nothing", "rb"), nullptr);
    EXPECT_EQ(openFile(dir.path() + "/nowhere/option", "rb"), nullptr);
    // The path exists but is a folder, which does not count as a file.
    EXPECT_EQ(openFile(dir.path() + "/material", "rb"), nullptr);
    EXPECT_FALSE(resolvePath(""));
    EXPECT_FALSE(plat::fs::fileExists(dir.path() + "/material"));
    EXPECT_TRUE(plat::fs::fileExists(dir.path() + "\\MATERIAL\\Option"));
}

TEST(PathLookup, RelativePathsResolveAgainstTheWorkingFolder)
{
    TempDir dir;
    dir.write("Material/Option", "1");
    const std::string previous = plat::fs::currentDirectory();
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    const auto found = resolvePath(".\\material\\option");
    // The working folder belongs to the whole process, so it is put back before found is checked;
    // a failed ASSERT returns at once and would leave later tests in the wrong place.
    ASSERT_EQ(chdir(previous.c_str()), 0);
    ASSERT_TRUE(found);
    // The result has the spelling on disk but stays relative, so it holds only for the folder it
    // was resolved in.
    EXPECT_EQ(*found, "./Material/Option");
}
