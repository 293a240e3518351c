// Stages whose files are missing: a model that does not load leaves that
// model undrawn, a texture that does not load leaves its material
// untextured, and whatever loaded or not releases cleanly.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_context.h"
#include "battle/stages/stage.h"
#include "battle/stages/stage_factory.h"
#include "stage_test_fixture.h"

namespace {

// One row: the file taken away, the look asked for, and the textures expected in drawing order.
// The numbers index the stage's texture list in its StageCase, -1 stands for a null texture, and
// an empty list means that nothing is drawn.
struct MissingFile {
    int stage;
    const char* missing;  // below material/bg
    int dark;
    std::vector<int> drawn;  // -1: untextured
};

}  // namespace

// The incomplete tree must be in place before load, because the stages open their files relative
// to the current folder.
TEST_F(StageTest, AMissingFileEmptiesOnlyItsOwnPiece)
{
    // The library's list holds the normal set at 0 to 8 and the dark set at 9 to 17. wall_stone is
    // number 7, so its loss shows as -1 in the normal look only, while _stand is 9 + 1 = 10 and is
    // missed only in the dark one. Summer has two models, so losing one still leaves the other's
    // textures: 3 alone, or 1, 0, 2.
    const std::vector<MissingFile> cases = {
        {STAGE_LIBRARY, "01_lib/library.x", 0, {}},
        {STAGE_LIBRARY, "01_lib/wall_stone.tga", 0, {0, 1, 2, 3, 4, 5, 6, -1, 8}},
        {STAGE_LIBRARY, "01_lib/wall_stone.tga", 1, {9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {STAGE_LIBRARY, "01_lib/_stand.tga", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {STAGE_LIBRARY, "01_lib/_stand.tga", 1, {9, -1, 11, 12, 13, 14, 15, 16, 17}},
        {STAGE_SUMMER, "02_sum/pavin_summer.x", 0, {3}},
        {STAGE_SUMMER, "02_sum/pavin_summer_sky.x", 0, {1, 0, 2}},
        {STAGE_SUMMER, "02_sum/g_cloud.tga", 0, {1, 0, 2, -1}},
        {STAGE_AUTUMN, "03_aut/03_aut.x", 0, {}},
        {STAGE_AUTUMN, "03_aut/g_ground2.tga", 0, {1, -1, 2}},
        {STAGE_WINTER, "04_win/04_win.x", 0, {}},
        {STAGE_WINTER, "04_win/g_sky3.tga", 0, {1, 0, -1}},
    };
    for (const MissingFile& m : cases) {
        SCOPED_TRACE(m.missing + std::string(m.dark != 0 ? ", dark" : ""));
        // The table is indexed by stage number, so its rows must stay in the order of the STAGE_
        // constants.
        const StageCase& c = stageCases()[static_cast<std::size_t>(m.stage)];
        useTreeWithout({m.missing});
        std::unique_ptr<Stage> stage(createStage(m.stage));
        ASSERT_EQ(stage->load(graphics.get(), &camera), 0);
        // Every texture is still asked for.
        EXPECT_EQ(texturesLoaded(), c.texturePaths);
        // The result is not checked here, because the open-air stages answer -1 even to 0.
        stage->setDark(m.dark);
        stage->update();
        forget();
        EXPECT_EQ(stage->draw(), 0);
        EXPECT_EQ(drawnTextures(), deviceTextures(c, *stage, m.drawn));
        stage->release();
        // Clears the log, or the next row's texturesLoaded() would also list this row's files.
        forget();
    }
}

TEST_F(StageTest, WithoutAnyFileEveryStageLoadsDrawsNothingAndReleasesAndLoadsAgain)
{
    // Leaving out the four folders takes away every model and texture at once, yet load still
    // returns 0 and still asks for each texture.
    useTreeWithout({"01_lib", "02_sum", "03_aut", "04_win"});
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Stage> stage(createStage(c.number));
        // The second round loads the same object again after two releases in a row, so a release
        // must leave the stage ready for both another release and another load.
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(stage->load(graphics.get(), &camera), 0);
            EXPECT_EQ(texturesLoaded(), c.texturePaths);
            // These results tell which kind of stage it is, not whether its files loaded: the
            // library accepts a dark look and summer accepts an update even with no model to apply
            // it to.
            EXPECT_EQ(stage->setDark(1), c.number == STAGE_LIBRARY ? 0 : -1);
            EXPECT_EQ(stage->update(), c.number == STAGE_SUMMER ? 0 : -1);
            forget();
            EXPECT_EQ(stage->draw(), 0);
            EXPECT_TRUE(draws().empty());
            stage->release();
            stage->release();
        }
        // A loaded stage deleted without release frees everything too.
        ASSERT_EQ(stage->load(graphics.get(), &camera), 0);
        // Empties the log for the next stage. This one is still loaded and is deleted at the end
        // of the pass.
        forget();
    }
}

TEST_F(StageTest, AStageNeverLoadedOrWithoutDeviceDrawsNothing)
{
    for (const StageCase& c : stageCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Stage> stage(createStage(c.number));
        // A null device is refused before any texture is asked for, and the stage then behaves
        // like one that was never loaded.
        EXPECT_EQ(stage->load(nullptr, &camera), -1);
        EXPECT_TRUE(texturesLoaded().empty());
        EXPECT_EQ(stage->update(), c.number == STAGE_SUMMER ? 0 : -1);
        EXPECT_EQ(stage->setDark(1), c.number == STAGE_LIBRARY ? 0 : -1);
        EXPECT_EQ(stage->setDark(0), c.number == STAGE_LIBRARY ? 0 : -1);
        EXPECT_EQ(stage->draw(), 0);
        EXPECT_TRUE(draws().empty());
        stage->release();
    }
}
