// The fighters of the generated data tree drawn by the real back end in a
// few poses of each body model: every model covers a good part of its tile
// and moves through its clips. The contact sheet shows the same renders.
#include <gtest/gtest.h>

#include <filesystem>

#include "poses/pose_renderer.h"
#include "test_paths.h"

namespace {

// Even lying on the ground a fighter covers more of its tile than this.
constexpr int LEAST_COVERED = material::POSE_TILE_WIDTH * material::POSE_TILE_HEIGHT / 30;

}  // namespace

TEST(GeneratedModelsRender, EveryBodyModelDrawsAndMovesThroughItsClips)
{
    if (!std::filesystem::exists(dataDir() + "/material")) GTEST_SKIP() << "the data tree is not generated";
    material::PoseRenderer renderer;
    ASSERT_EQ(renderer.error(), "");
    for (const material::FighterBodyModels& fighter : material::fighterBodyModels(dataDir()))
        for (const material::BodyModel& body : fighter.models) {
            SCOPED_TRACE(body.path);
            const material::ModelPoses poses = renderer.render(body);
            ASSERT_TRUE(poses.loaded);
            ASSERT_EQ(poses.tiles.size(), std::size_t{material::POSES_PER_MODEL});
            for (std::size_t p = 0; p < poses.tiles.size(); ++p) {
                SCOPED_TRACE(poses.tiles[p].frame);
                EXPECT_GT(poses.tiles[p].covered, LEAST_COVERED);
                EXPECT_EQ(poses.tiles[p].differsFromFirst, p > 0);
            }
        }
}
