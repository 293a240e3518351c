// Every model of the generated data tree loads through XModel the way the
// game loads it, with the meshes and materials the game's texture sets
// expect and an animation long enough for the clips played once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "media/graphics/model_frame.h"
#include "media/graphics/model_mesh_container.h"
#include "media/graphics/x_model.h"
#include "model_test_fixture.h"
#include "platform/gfxx/animation_controller.h"
#include "platform/gfxx/animation_set.h"
#include "test_paths.h"

namespace {

struct GeneratedModel {
    std::string path;
    std::uint32_t materials;
    // The last frame of the model's last clip; -1 for a model without clips
    // that end.
    int lastClipFrame;
};

std::vector<GeneratedModel> generatedModels()
{
    std::vector<GeneratedModel> models = {
        {".\\material\\bg\\01_lib\\library.x", 9, -1},
        {".\\material\\bg\\02_sum\\pavin_summer.x", 3, -1},
        {".\\material\\bg\\02_sum\\pavin_summer_sky.x", 1, -1},
        {".\\material\\bg\\03_aut\\03_aut.x", 3, -1},
        {".\\material\\bg\\04_win\\04_win.x", 3, -1},
        {".\\material\\character\\01_kesta\\magatama.x", 1, 100},
        {".\\material\\character\\03_wenyo\\03_doll_taiki.x", 1, 60},
    };
    const char* const folders[] = {"01_kesta", "02_dorvia", "03_wenyo", "04_fiuna"};
    for (int c = 0; c < 4; ++c) {
        const std::string prefix = std::string(".\\material\\character\\") + folders[c] + "\\0" + std::to_string(c + 1) + "_";
        const int knockdownEnd = c == 0 ? 100 : 99;
        for (const auto& [part, last] : std::vector<std::pair<const char*, int>>{
                 {"taiki", 60}, {"move", 60}, {"atk_a", 40}, {"dmg", knockdownEnd}, {"atk_s", 60}, {"spell", 90}})
            models.push_back({prefix + part + ".x", 3, last});
    }
    return models;
}

std::vector<const ModelMeshContainer*> meshesOf(const ModelFrame* frame)
{
    std::vector<const ModelMeshContainer*> meshes;
    for (; frame != nullptr; frame = frame->sibling) {
        for (const plat::gfxx::MeshContainer* c = frame->meshContainer; c != nullptr; c = c->pNextMeshContainer)
            meshes.push_back(static_cast<const ModelMeshContainer*>(c));
        const auto below = meshesOf(frame->firstChild);
        meshes.insert(meshes.end(), below.begin(), below.end());
    }
    return meshes;
}

double periodOf(const XModel& model)
{
    plat::gfxx::AnimationSet* set = nullptr;
    if (model.controller == nullptr || model.controller->getTrackAnimationSet(0, &set) != plat::OK) return 0.0;
    const double period = set->getPeriod();
    set->release();
    return period;
}

class GeneratedModels : public ModelTest {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(dataDir() + "/material")) GTEST_SKIP() << "the data tree is not generated";
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(dataDir().c_str()), 0);
    }
    void TearDown() override
    {
        if (previous[0] != '\0') {
            ASSERT_EQ(chdir(previous), 0);
        }
    }

    char previous[4096] = {};
};

}  // namespace

TEST_F(GeneratedModels, EachLoadsWithOneMeshOfItsMaterialsAndAnAnimationPastItsLastClip)
{
    for (const GeneratedModel& g : generatedModels()) {
        SCOPED_TRACE(g.path);
        XModel model(device());
        ASSERT_EQ(model.load(g.path.c_str(), nullptr, nullptr), 0);
        const auto meshes = meshesOf(model.rootFrame);
        ASSERT_EQ(meshes.size(), 1u);
        EXPECT_EQ(meshes[0]->materialCount, g.materials);
        if (g.lastClipFrame < 0) continue;
        // A clip played once holds the pose the time reached at its end,
        // up to one frame past it, which must not wrap round.
        ASSERT_NE(model.controller, nullptr);
        EXPECT_GE(periodOf(model) + 1e-9, (g.lastClipFrame + 1) * 0.008);
        if (g.materials == 3) {
            ASSERT_NE(meshes[0]->skinInfo, nullptr);
            EXPECT_GT(meshes[0]->boneCombinationCount, 0u);
            forget();
            model.draw(plat::gfx::Matrix::identity(), 1);
            EXPECT_EQ(draws().size(), meshes[0]->boneCombinationCount);
        }
    }
}
