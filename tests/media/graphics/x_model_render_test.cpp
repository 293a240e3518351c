// A skinned, animated model drawn by the real back end, headless: its
// pixels follow the bones as the animation advances, and a still draw
// shows the last pose again.
#include <gtest/gtest.h>

#include "media/graphics/clip_range_table.h"
#include "media/graphics/light.h"
#include "media/graphics/x_model.h"
#include "platform/gfxx/matrix_math.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "skinned_grid_model.h"

using plat::gfx::Matrix;

namespace {

constexpr std::uint32_t BACKGROUND = 0xFF202020;

class XModelRender : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        // The grid's three material bands, and a chain of four bones that
        // sways it to the left and back over 60 frames.
        writeTga("band0.tga", solidPicture(8, 8, 0xFFFF4040));
        writeTga("band1.tga", solidPicture(8, 8, 0xFF40FF40));
        writeTga("band2.tga", solidPicture(8, 8, 0xFF4040FF));
        files.write("grid.x", xtest::skinnedGridModel(8, 16, 4));
        clips.allocate(1, 0.008);
        clips.endTimes[0] = 60 * 0.008;
        model = std::make_unique<XModel>(device());
        ASSERT_EQ(model->load(files.file("grid.x").c_str(), nullptr, &clips), 0);
        light.init(device());
        light.setAll(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFF404040);
        // Four units tall, standing on y = -3, centred on x.
        Matrix scale, move;
        plat::gfxx::matrixScaling(&scale, 4.0f, 4.0f, 4.0f);
        plat::gfxx::matrixTranslation(&move, -2.0f, -3.0f, 0.0f);
        plat::gfxx::matrixMultiply(&world, &scale, &move);
    }
    void TearDown() override
    {
        model.reset();
        RealGraphicsTest::TearDown();
    }

    // One frame with the model drawn advancing or still; its pixels.
    std::vector<std::uint8_t> frame(bool advancing)
    {
        graphics->beginScene();
        graphics->clear(0, nullptr, plat::gfx::D3DCLEAR_TARGET | plat::gfx::D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
        light.apply();
        EXPECT_EQ(advancing ? model->drawAnimated(world, 1) : model->draw(world, 1), 0);
        graphics->endScene();
        readBack();
        graphics->present(nullptr, nullptr, nullptr, nullptr);
        return pixels;
    }

    bool covered(int x, int y) const
    {
        const Rgb c = at(x, y);
        return c.r != 0x20 || c.g != 0x20 || c.b != 0x20;
    }
    // The mean x of the model's pixels.
    double meanX() const
    {
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (covered(x, y)) {
                    sum += x;
                    ++count;
                }
        return count > 0 ? sum / count : -1.0;
    }

    ClipRangeTable clips;
    std::unique_ptr<XModel> model;
    ::Light light;
    Matrix world;
};

int differingPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    int differing = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++differing;
    return differing;
}

}  // namespace

TEST_F(XModelRender, TheSkinFollowsTheBonesAndAStillDrawRepeatsThePose)
{
    const std::vector<std::uint8_t> upright = frame(true);
    EXPECT_FALSE(savePngArtifact("skinned_model_frame_1.png", 800, 600, upright).empty());
    // The grid stands upright near the centre, from (280, 240) to (520, 480).
    const double uprightMean = meanX();
    EXPECT_NEAR(uprightMean, 400.0, 10.0);
    EXPECT_TRUE(covered(284, 476));
    EXPECT_TRUE(covered(512, 244));

    std::vector<std::uint8_t> swayed;
    for (int i = 2; i <= 30; ++i) swayed = frame(true);
    EXPECT_FALSE(savePngArtifact("skinned_model_frame_30.png", 800, 600, swayed).empty());
    EXPECT_GT(differingPixels(upright, swayed), 2000);
    // The bones turn to the left about the grid's bottom-left corner.
    EXPECT_LT(meanX(), uprightMean - 20.0);
    EXPECT_TRUE(covered(284, 476));
    EXPECT_FALSE(covered(512, 244));

    EXPECT_EQ(differingPixels(frame(false), swayed), 0);
    EXPECT_EQ(differingPixels(frame(false), swayed), 0);
    EXPECT_GT(differingPixels(frame(true), swayed), 0);
}
