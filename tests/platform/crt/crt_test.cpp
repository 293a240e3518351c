/*
 * Fixes the exact results of the run-time replacements: the number sequence for a given seed and
 * the way a path is cut into four parts. Callers share one generator state, so each random test
 * seeds it first.
 */
#include <gtest/gtest.h>

#include "platform/crt/rand.h"
#include "platform/crt/split_path.h"

using plat::crt::splitPath;

TEST(Rand, FirstValuesMatchTheOriginalRunTime)
{
    plat::crt::srand(1);
    // The order matters as much as the values: one additional draw anywhere would shift the
    // sequence.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(plat::crt::rand(), value);
}

TEST(Rand, StaysWithinFifteenBitsAndRestartsWithItsSeed)
{
    plat::crt::srand(12345);
    int first[100];
    for (int& v : first) {
        v = plat::crt::rand();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, plat::crt::RAND_MAX_VALUE);
    }
    plat::crt::srand(12345);
    for (int v : first) EXPECT_EQ(plat::crt::rand(), v);
}

TEST(SplitPath, CutsLikeTheRunTime)
{
    struct Case {
        const char* path;
        const char* drive;
        const char* dir;
        const char* name;
        const char* ext;
    };
    // The extension starts at the last dot of the name, so x.tar.gz gives .gz and the dot in dir.d
    // does not count. Both separators end a directory, which keeps its trailing one; joining the
    // four parts gives the path back.
    const Case cases[] = {
        {"C:\\game\\sound\\SE01.ogg", "C:", "\\game\\sound\\", "SE01", ".ogg"},
        {"./material/sound/title.ogg", "", "./material/sound/", "title", ".ogg"},
        {".\\material\\x.tar.gz", "", ".\\material\\", "x.tar", ".gz"},
        {"noext", "", "", "noext", ""},
        {"dir.d/file", "", "dir.d/", "file", ""},
        {"mixed/sep\\name.mid", "", "mixed/sep\\", "name", ".mid"},
        {"", "", "", "", ""},
        {"trailing/", "", "trailing/", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto parts = splitPath(c.path);
        EXPECT_EQ(parts.drive, c.drive);
        EXPECT_EQ(parts.dir, c.dir);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.ext, c.ext);
    }
}
