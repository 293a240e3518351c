// The fighters of the generated data tree drawn by the real back end in a
// few poses of each body model, laid out in model_poses.png: one row per
// fighter, the six models in the game's order, each at the first frame and
// at a third and two thirds of the way through its clips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/graphics/light.h"
#include "media/graphics/x_model.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"

namespace {

constexpr int TILE_W = 120;
constexpr int TILE_H = 160;
constexpr std::uint32_t BACKGROUND = 0xFF303840;

struct BodyModel {
    std::string path;
    int lastFrame;
};

std::vector<std::vector<BodyModel>> bodyModels()
{
    const char* const folders[] = {"01_kesta", "02_dorvia", "03_wenyo", "04_fiuna"};
    std::vector<std::vector<BodyModel>> fighters;
    for (int c = 0; c < 4; ++c) {
        const std::string prefix = std::string(".\\material\\character\\") + folders[c] + "\\0" + std::to_string(c + 1) + "_";
        fighters.emplace_back();
        for (const auto& [part, last] : std::vector<std::pair<const char*, int>>{
                 {"taiki", 60}, {"move", 60}, {"atk_a", 40}, {"dmg", c == 0 ? 100 : 99}, {"atk_s", 60}, {"spell", 90}})
            fighters.back().push_back({prefix + part + ".x", last});
    }
    return fighters;
}

class GeneratedModelsRender : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(dataDir() + "/material")) GTEST_SKIP() << "the data tree is not generated";
        RealGraphicsTest::SetUp();
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(dataDir().c_str()), 0);
        // From the front: the fighters face -z, about 1.5 units tall.
        camera->setLookAt(0.0f, 0.85f, -3.0f, 0.0f, 0.75f, 0.0f, 0.0f, 1.0f, 0.0f);
        light.init(device());
        light.setAll(0.4f, -0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFF707070);
    }
    void TearDown() override
    {
        if (previous[0] != '\0') {
            ASSERT_EQ(chdir(previous), 0);
        }
        RealGraphicsTest::TearDown();
    }

    // The model posed at `frame`, the middle of the back buffer halved into
    // a tile; how many of its pixels the model covers.
    int drawTile(XModel& model, int frame, std::vector<std::uint8_t>& tile)
    {
        graphics->beginScene();
        graphics->clear(0, nullptr, plat::gfx::D3DCLEAR_TARGET | plat::gfx::D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
        light.apply();
        model.restart(frame * 0.008);
        model.draw(plat::gfx::Matrix::identity(), 1);
        graphics->endScene();
        readBack();
        tile.assign(std::size_t{TILE_W} * TILE_H * 4, 0);
        int covered = 0;
        for (int y = 0; y < TILE_H; ++y)
            for (int x = 0; x < TILE_W; ++x) {
                const Rgb c = at(400 - TILE_W + 2 * x, 300 - TILE_H + 2 * y);
                std::uint8_t* out = &tile[(std::size_t{static_cast<std::size_t>(y)} * TILE_W + x) * 4];
                out[0] = static_cast<std::uint8_t>(c.r);
                out[1] = static_cast<std::uint8_t>(c.g);
                out[2] = static_cast<std::uint8_t>(c.b);
                out[3] = 255;
                if (c.r != 0x30 || c.g != 0x38 || c.b != 0x40) ++covered;
            }
        return covered;
    }

    ::Light light;
    char previous[4096] = {};
};

}  // namespace

TEST_F(GeneratedModelsRender, EveryBodyModelDrawsAndMovesThroughItsClips)
{
    const auto fighters = bodyModels();
    constexpr int POSES = 3;
    const int columns = 6 * POSES;
    const int sheetW = columns * TILE_W;
    const int sheetH = static_cast<int>(fighters.size()) * TILE_H;
    std::vector<std::uint8_t> sheet(std::size_t{static_cast<std::size_t>(sheetW)} * sheetH * 4, 0);
    std::vector<std::uint8_t> tile;
    for (std::size_t row = 0; row < fighters.size(); ++row)
        for (std::size_t m = 0; m < fighters[row].size(); ++m) {
            const BodyModel& body = fighters[row][m];
            SCOPED_TRACE(body.path);
            XModel model(device());
            ASSERT_EQ(model.load(body.path.c_str(), nullptr, nullptr), 0);
            std::vector<std::uint8_t> first;
            for (int p = 0; p < POSES; ++p) {
                const int covered = drawTile(model, body.lastFrame * p / POSES, tile);
                EXPECT_GT(covered, TILE_W * TILE_H / 20);
                if (p == 0)
                    first = pixels;
                else
                    EXPECT_NE(pixels, first);  // the pose changed
                const int left = static_cast<int>(m) * POSES * TILE_W + p * TILE_W;
                for (int y = 0; y < TILE_H; ++y)
                    std::copy_n(&tile[std::size_t{static_cast<std::size_t>(y)} * TILE_W * 4], TILE_W * 4,
                                &sheet[(std::size_t{row * TILE_H + static_cast<std::size_t>(y)} * sheetW + left) * 4]);
            }
        }
    EXPECT_FALSE(savePngArtifact("model_poses.png", sheetW, sheetH, sheet).empty());
}
