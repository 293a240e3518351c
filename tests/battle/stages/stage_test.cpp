// The four stages on the generated data tree: the files each loads, what
// each draw shows and how, and which stages move or darken.
#include "battle/stages/stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/game_context.h"
#include "battle/stages/autumn_stage.h"
#include "battle/stages/library_stage.h"
#include "battle/stages/stage_factory.h"
#include "battle/stages/summer_stage.h"
#include "battle/stages/winter_stage.h"
#include "stage_test_fixture.h"

using plat::gfx::Matrix;

namespace {

// Compares element by element with a small tolerance, since a hundred small turns gather rounding
// errors. The message names the row and column that differ.
void expectMatrixNear(const Matrix& a, const Matrix& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-4f) << r << "," << c;
}

}  // namespace

// The returned stage belongs to the caller, hence the unique_ptr around each call.
TEST(StageFactory, BuildsTheStageOfEachNumberEmptyAndNothingForOthers)
{
    const std::unique_ptr<Stage> library(createStage(STAGE_LIBRARY));
    const std::unique_ptr<Stage> summer(createStage(STAGE_SUMMER));
    const std::unique_ptr<Stage> autumn(createStage(STAGE_AUTUMN));
    const std::unique_ptr<Stage> winter(createStage(STAGE_WINTER));
    ASSERT_NE(dynamic_cast<LibraryStage*>(library.get()), nullptr);
    // A null instance shows that the factory only constructs the stage; loading is left to load().
    EXPECT_EQ(dynamic_cast<LibraryStage*>(library.get())->model.instance, nullptr);
    EXPECT_NE(dynamic_cast<SummerStage*>(summer.get()), nullptr);
    EXPECT_NE(dynamic_cast<AutumnStage*>(autumn.get()), nullptr);
    EXPECT_NE(dynamic_cast<WinterStage*>(winter.get()), nullptr);
    // -1 and 4 lie just outside the valid numbers 0 to 3.
    EXPECT_EQ(createStage(-1), nullptr);
    EXPECT_EQ(createStage(4), nullptr);
}

TEST_F(StageTest, EachLoadsItsTexturesInOrderAndDrawsEveryMaterialWithItsSlotLitWhiteAtItsHeight)
{
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Stage> stage(createStage(c.number));
        ASSERT_EQ(stage->load(graphics.get(), &camera), 0);
        EXPECT_EQ(texturesLoaded(), c.texturePaths);
        // Arguments count from 0, with the device first and the path second. Zero mip levels asks
        // for a full mipmap chain, and a zero colour key turns colour keying off.
        for (const auto& call : host.log().named("D3DXCreateTextureFromFileEx")) {
            EXPECT_EQ(intArg(call, 4), 0);   // mip levels
            EXPECT_EQ(intArg(call, 10), 0);  // colour key
        }

        // Must come after the checks on the loading calls, because it clears the log they read.
        // From here on only this draw is recorded.
        forget();
        EXPECT_EQ(stage->draw(), 0);
        ASSERT_EQ(drawnTextures(), deviceTextures(c, *stage, c.drawn));
        for (const auto& d : draws()) {
            EXPECT_TRUE(d.state.lighting);
            EXPECT_TRUE(d.state.light0Enabled);
            EXPECT_EQ(d.state.light0.direction.x, 0.0f);
            // The direction is (0, 1, 1) scaled to unit length: each part is the square root of
            // one half, about 0.707, and the squares add up to 1.
            EXPECT_NEAR(d.state.light0.direction.y, std::sqrt(0.5f), 1e-6f);
            EXPECT_NEAR(d.state.light0.direction.z, std::sqrt(0.5f), 1e-6f);
            EXPECT_EQ(d.state.light0.diffuse.r, 1.0f);
            EXPECT_EQ(d.state.light0.diffuse.g, 1.0f);
            EXPECT_EQ(d.state.light0.diffuse.b, 1.0f);
            EXPECT_EQ(d.state.ambient, 0xFFFFFFFFu);
            EXPECT_FALSE(d.state.alphaBlend);
            // Row 3 of the world matrix holds the translation, so this is the stage's height: -10
            // for the library and -70 for the open-air stages.
            EXPECT_EQ(d.state.world.m[3][1], c.y);
        }

        // However often it is drawn, a stage shows the same first pose.
        const std::vector<plat::fake::DrawRecord> first = draws();
        // If drawing moved an animation on, five more draws would shift the pose. They are then
        // forgotten and one further draw is compared with the first.
        for (int i = 0; i < 5; ++i) stage->draw();
        forget();
        stage->draw();
        ASSERT_EQ(draws().size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            expectMatrixNear(draws()[i].state.world, first[i].state.world);
            ASSERT_EQ(draws()[i].vertices.size(), first[i].vertices.size());
            // Checks only the height of vertices 0, 97, 194 and so on, enough to notice a changed
            // pose without comparing whole meshes.
            for (std::size_t v = 0; v < first[i].vertices.size(); v += 97)
                EXPECT_EQ(draws()[i].vertices[v].position.y, first[i].vertices[v].position.y);
        }

        stage->release();
        forget();
        // Drawing after release must be accepted and leave no record.
        stage->draw();
        EXPECT_TRUE(draws().empty());
    }
}

TEST_F(StageTest, OnlyTheSummerSkyTurnsWithEachUpdateAboutTheVertical)
{
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Stage> stage(createStage(c.number));
        stage->load(graphics.get(), &camera);
        forget();
        stage->draw();
        // A copy, because forget() and the next draw change the recorded list.
        const std::vector<plat::fake::DrawRecord> before = draws();
        // The first of the 100 updates is made here to keep its result; the loop below starts at 1
        // and adds the other 99.
        const int result = stage->update();
        for (int i = 1; i < 100; ++i) stage->update();
        forget();
        stage->draw();
        // Stops the test on a mismatch, because the code below uses the same index in both lists.
        ASSERT_EQ(draws().size(), before.size());
        if (c.number != STAGE_SUMMER) {
            EXPECT_EQ(result, -1);
            for (std::size_t i = 0; i < before.size(); ++i) expectMatrixNear(draws()[i].state.world, before[i].state.world);
            continue;
        }
        EXPECT_EQ(result, 0);
        // The ground stays; the sky, drawn last, has turned 100 x 0.036 degrees.
        expectMatrixNear(draws().front().state.world, before.front().state.world);
        // 3.6 degrees is about 0.0628 radians. One update more or less would change the sine by
        // about 0.0006, well above the tolerance of 0.0001, so the number of turns is checked
        // exactly.
        const float a = 3.6f * 3.1415926f / 180.0f;
        // A turn about the y axis in the row-vector layout, with the summer stage's height in the
        // translation row. The sky must turn in place without drifting.
        Matrix turned = Matrix::identity();
        turned.m[0][0] = std::cos(a);
        turned.m[0][2] = -std::sin(a);
        turned.m[2][0] = std::sin(a);
        turned.m[2][2] = std::cos(a);
        turned.m[3][1] = -70.0f;
        expectMatrixNear(draws().back().state.world, turned);
    }
}

TEST_F(StageTest, OnlyTheLibraryTakesADarkLook)
{
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Stage> stage(createStage(c.number));
        stage->load(graphics.get(), &camera);
        // Only the result tells the caller whether the stage has a dark look; the draw that
        // follows checks that the picture agrees with it.
        EXPECT_EQ(stage->setDark(1), c.number == STAGE_LIBRARY ? 0 : -1);
        forget();
        stage->draw();
        if (c.number == STAGE_LIBRARY) {
            EXPECT_EQ(drawnTextures(), deviceTextures(c, *stage, {9, 10, 11, 12, 13, 14, 15, 16, 17}));
        } else {
            // A refused request must leave the normal textures in place.
            EXPECT_EQ(drawnTextures(), deviceTextures(c, *stage, c.drawn));
        }
    }
}
