// The library's dark look during a spell card: the dark texture set swapped
// in and back, only when the asked look changes.
#include "battle/stages/library_stage.h"

#include <gtest/gtest.h>

#include "media/graphics/x_model.h"
#include "stage_test_fixture.h"

namespace {

class LibraryStageTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(library.load(graphics.get(), &camera), 0);
    }
    // The textures one draw shows: 0..8 normal, 9..17 dark.
    std::vector<const plat::gfx::Texture*> shown()
    {
        forget();
        library.draw();
        return drawnTextures();
    }
    std::vector<const plat::gfx::Texture*> expected(int first)
    {
        std::vector<int> indices;
        for (int j = 0; j < 9; ++j) indices.push_back(first + j);
        return deviceTextures(stageCases()[0], library, indices);
    }

    LibraryStage library;
};

}  // namespace

TEST_F(LibraryStageTest, DarkFromTheFirstNonZeroCallToTheFirstZeroCall)
{
    EXPECT_EQ(library.dark, 0);
    EXPECT_EQ(shown(), expected(0));
    EXPECT_EQ(library.setDark(1), 0);
    EXPECT_EQ(library.dark, 1);
    EXPECT_EQ(shown(), expected(9));
    EXPECT_EQ(library.setDark(1), 0);
    EXPECT_EQ(shown(), expected(9));
    EXPECT_EQ(library.setDark(0), 0);
    EXPECT_EQ(library.dark, 0);
    EXPECT_EQ(shown(), expected(0));
}

TEST_F(LibraryStageTest, AnUnchangedLookSwapsNothing)
{
    library.setDark(1);
    // Put the normal set back behind the stage's back: a repeated call must
    // leave the model alone.
    library.model.model->replaceTextures(library.normalSet.get());
    EXPECT_EQ(library.setDark(1), 0);
    EXPECT_EQ(shown(), expected(0));
    library.setDark(0);
    library.model.model->replaceTextures(library.darkSet.get());
    EXPECT_EQ(library.setDark(0), 0);
    EXPECT_EQ(shown(), expected(9));
}

TEST_F(LibraryStageTest, ALoadAfterADarkBattleStartsNormal)
{
    library.setDark(1);
    library.release();
    EXPECT_EQ(library.dark, 0);
    EXPECT_EQ(library.normalTextures, nullptr);
    EXPECT_EQ(library.darkSet.get(), nullptr);
    ASSERT_EQ(library.load(graphics.get(), &camera), 0);
    EXPECT_EQ(shown(), expected(0));
    library.setDark(1);
    EXPECT_EQ(shown(), expected(9));
}
