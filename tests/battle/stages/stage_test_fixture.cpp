/*
 * Puts a stage test inside the data tree, with a camera and an open scene on a recording device,
 * and turns the recorded calls into lists that can be compared. The table of stages gives the
 * expected file paths, a function that collects a loaded stage's textures in the same order, and
 * the order in which they are drawn. A test loads a stage, compares texturesLoaded() with the
 * paths, calls forget(), draws, and then compares drawnTextures() with deviceTextures(). The
 * current folder is shared by the whole process, so it is saved before it is changed and put back
 * at the end.
 */
#include "stage_test_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "media/graphics/initial_device_states.h"
#include "battle/stages/library_stage.h"
#include "battle/stages/stage.h"
#include "battle/stages/summer_stage.h"
#include "battle/stages/landscape_stage.h"
#include "media/graphics/texture.h"
#include "data_tree_copy.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// Lists the normal set and then the dark one, so a dark texture's number is its normal number plus
// 9. The pointers lead into the stage's own arrays, so the stage must be loaded and the list is of
// no use after release.
std::vector<const Texture*> libraryTextures(const Stage& stage)
{
    const auto& library = dynamic_cast<const LibraryStage&>(stage);
    std::vector<const Texture*> out;
    for (std::uint32_t j = 0; j < LIBRARY_TEXTURE_COUNT; ++j) out.push_back(&library.normalTextures[j]);
    for (std::uint32_t j = 0; j < LIBRARY_TEXTURE_COUNT; ++j) out.push_back(&library.darkTextures[j]);
    return out;
}

// The cloud texture is kept apart from the other three and is added last, as number 3, to match
// its place in the path list.
std::vector<const Texture*> summerTextures(const Stage& stage)
{
    const auto& summer = dynamic_cast<const SummerStage&>(stage);
    return {&summer.textures[0], &summer.textures[1], &summer.textures[2], &summer.cloudTexture[0]};
}

// Serves both autumn and winter, which share this base. A stage of another kind would make the
// reference cast throw std::bad_cast.
std::vector<const Texture*> landscapeTextures(const Stage& stage)
{
    const auto& landscape = dynamic_cast<const LandscapeStage&>(stage);
    return {&landscape.textures[0], &landscape.textures[1], &landscape.textures[2]};
}

// Gives the 18 paths in the order of libraryTextures(), so that one number means the same texture
// in both lists.
std::vector<std::string> libraryPaths()
{
    const char* const names[] = {"wall_wood",   "stand",      "library_floor", "wall_library", "wall_library2",
                                 "library_up",  "wall_stend", "wall_stone",    "wall_normal"};
    std::vector<std::string> paths;
    // The prefix is the outer loop, so all nine plain names come before the dark ones: stand is
    // number 1 and _stand number 10. The backslashes stay because the paths are compared as the
    // exact text passed to the loader.
    for (const char* prefix : {"", "_"})
        for (const char* name : names) paths.push_back(std::string(".\\material\\bg\\01_lib\\") + prefix + name + ".tga");
    return paths;
}

}  // namespace

// Each row gives the name, number, paths in loading order, texture collector, drawing order and
// height. Numbers equal positions in the table, and some tests index it that way.
const std::vector<StageCase>& stageCases()
{
    // The open-air models' material 0 is the mountain, loaded second.
    static const std::vector<StageCase> cases = {
        {"library", 0, libraryPaths(), libraryTextures, {0, 1, 2, 3, 4, 5, 6, 7, 8}, -10.0f},
        {"summer",
         1,
         {".\\material\\bg\\02_sum\\g_ground.tga", ".\\material\\bg\\02_sum\\g_mountain.tga",
          ".\\material\\bg\\02_sum\\g_sky.tga", ".\\material\\bg\\02_sum\\g_cloud.tga"},
         summerTextures,
         {1, 0, 2, 3},
         -70.0f},
        {"autumn",
         2,
         {".\\material\\bg\\03_aut\\g_ground2.tga", ".\\material\\bg\\03_aut\\g_mountain2.tga",
          ".\\material\\bg\\03_aut\\g_sky2.tga"},
         landscapeTextures,
         {1, 0, 2},
         -70.0f},
        {"winter",
         3,
         {".\\material\\bg\\04_win\\g_ground3.tga", ".\\material\\bg\\04_win\\g_mountain3.tga",
          ".\\material\\bg\\04_win\\g_sky3.tga"},
         landscapeTextures,
         {1, 0, 2},
         -70.0f},
    };
    return cases;
}

StageTest::StageTest() : camera(device())
{
    camera.setViewport(0, 0, 800, 600, 0.0f, 1.0f);
    camera.setProjection(0.9308422f, 800.0f / 600.0f, 2.0f, 1536.0f);
    camera.setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f);
    setInitialDeviceStates(graphics.get());
    // Opens the scene once for the whole test, then drops the calls made so far so that they do
    // not count as the test's own.
    device()->beginScene();
    forget();
}

StageTest::~StageTest()
{
    // Runs before the members are destroyed, so the process has left the temporary tree by the
    // time it is removed. The saved folder is empty when the test was skipped, and then there is
    // nothing to restore.
    if (!previous.empty()) static_cast<void>(chdir(previous.c_str()));
}

void StageTest::SetUp()
{
    // Skips before the current folder is saved or changed.
    if (!fs::exists(dataDir() + "/material/bg")) GTEST_SKIP() << "the data tree is not generated";
    previous = fs::current_path().string();
    ASSERT_EQ(chdir(dataDir().c_str()), 0);
}

void StageTest::useTreeWithout(const std::vector<std::string>& missing)
{
    // Replaces any earlier tree, so a test may call this once per case. The entries are files or
    // whole folders below material/bg.
    tree = std::make_unique<plat::fake::TempDir>();
    linkDataTreeWithout("material/bg", tree->path(), missing);
    ASSERT_EQ(chdir(tree->path().c_str()), 0);
}

std::vector<std::string> StageTest::texturesLoaded()
{
    std::vector<std::string> out;
    // Argument 1 is the file name. A load that fails is listed too, since the call itself is what
    // gets recorded.
    for (const auto& call : host.log().named("D3DXCreateTextureFromFileEx"))
        out.push_back(std::get<std::string>(call.args.at(1)));
    return out;
}

std::vector<const plat::gfx::Texture*> StageTest::drawnTextures()
{
    std::vector<const plat::gfx::Texture*> out;
    for (const auto& d : draws())
        if (out.empty() || out.back() != d.state.texture) out.push_back(d.state.texture);
    return out;
}

std::vector<const plat::gfx::Texture*> StageTest::deviceTextures(const StageCase& c, const Stage& stage,
                                                                 const std::vector<int>& expected)
{
    const std::vector<const Texture*> textures = c.textures(stage);
    std::vector<const plat::gfx::Texture*> out;
    // Turns the table's numbers into device textures, with a negative number as null. A number
    // beyond the list makes at() throw instead of reading past the end.
    for (int i : expected) out.push_back(i < 0 ? nullptr : textures.at(static_cast<std::size_t>(i))->getTexture());
    return out;
}
