// The result screens drawn by the real back end, headless: the summer stage
// of the data tree, the two fighters stood in by their select pictures on
// boards, both HUD panels with a hit on each bar, and the result pictures,
// texts and divider of the data tree. Each screen is compared with the
// battle frame before the knock-out, which shows the same scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/game_context.h"
#include "battle/billboard_quad.h"
#include "battle/effects/effect_list.h"
#include "battle/effects/working_folder.h"
#include "battle/hud/hud_panel.h"
#include "battle/manager/battle_fixture.h"
#include "battle/manager/versus_battle_manager.h"
#include "battle/stages/stage.h"
#include "battle/stages/stage_factory.h"
#include "media/graphics/board.h"
#include "media/graphics/font.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

// A fighter's select picture standing where the fighter stands, facing the
// camera, three units high.
struct StandIn {
    void build(GraphicsDevice& graphics, Camera& camera, const std::string& picture, float z)
    {
        texture = std::make_unique<Texture>(graphics.getDevice());
        texture->load(picture.c_str(), 1, 0, 0, 0, 0);
        region = std::make_unique<TextureRegion>(texture.get(), 0, 0, 512, 1024);
        board = std::make_unique<Board>(graphics.getDevice(), &camera, region.get(), 0.5f, 0.5f);
        board->light.setLightingEnabled(0);
        board->light.setLightEnabled(0);
        board->blend.set(1, plat::gfx::D3DBLEND_SRCALPHA, plat::gfx::D3DBLEND_INVSRCALPHA);
        board->setBillboard(1);
        board->setUniformScale(3.0f);
        board->setPosition(0, 1.5f, z);
    }
    std::unique_ptr<Texture> texture;
    std::unique_ptr<TextureRegion> region;
    std::unique_ptr<Board> board;
};

// A part of the picture, left to right and top to bottom.
struct Area {
    int left, top, right, bottom;
};

int differing(const Pixels& a, const Pixels& b, const Area& area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
        }
    return n;
}

class ResultRender : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        if (!std::filesystem::exists(dataDir() + "/material/bg")) GTEST_SKIP() << "the data tree is not generated";
        dataFolder = std::make_unique<WorkingFolder>(dataDir());
        stage.reset(createStage(STAGE_SUMMER));
        ASSERT_NE(stage, nullptr);
        buildPanel(panels[0], "01_kesta");
        buildPanel(panels[1], "02_dorvia");
        one.actor.hud = &panels[0];
        two.actor.hud = &panels[1];
        standIns[0].build(*graphics, *camera, "material/charaselect/01_chara.tga", 20);
        standIns[1].build(*graphics, *camera, "material/charaselect/02_chara.tga", -20);
    }
    void TearDown() override
    {
        manager.reset();
        if (stage != nullptr) stage->release();
        stage.reset();
        dataFolder.reset();
        RealGraphicsTest::TearDown();
    }

    void buildPanel(HudPanel& panel, const std::string& folder)
    {
        ASSERT_EQ(panel.createGraphics(graphics.get()), 0);
        const std::string base = "material/character/" + folder + "/";
        const std::string files[HUD_IMAGE_COUNT] = {base + "if_name.tga", base + "if_spell_0.tga",
                                                    base + "if_spell_1.tga", base + "if_spell_2.tga",
                                                    base + "if_spell_3.tga"};
        const float heights[HUD_IMAGE_COUNT] = {207, 48, 33, 33, 33};
        for (int slot = 0; slot < HUD_IMAGE_COUNT; ++slot)
            panel.loadImage(slot, files[slot].c_str(), 0, 0, slot == 0 ? 466.0f : 256.0f, heights[slot]);
    }

    template <class Manager>
    void start()
    {
        manager = std::make_unique<Manager>();
        ASSERT_EQ(manager->init(graphics.get(), &drawList, camera.get(), poses, &one.actor, &two.actor, stage.get(),
                                DIVIDER_IMAGE, lists.bulletLists, lists.barrageLists),
                  0);
    }
    // The stand-ins queued by their distance from the camera, as a step
    // queues the fighters.
    void queueStandIns()
    {
        for (StandIn& s : standIns) {
            s.board->updateCameraDistance();
            drawList.add(s.board.get());
        }
    }
    // One battle frame, then the knock-out of the given lives and 100 more
    // result frames for the bars to drain: the battle frame's pixels in
    // `battle`, the result screen's in `result`, kept as `png`.
    void fightToTheEnd(int lifeOne, int lifeTwo, const char* png)
    {
        // Hits long enough ago that the bars are draining behind the result.
        panels[0].applyDamage(lifeOne > 0 ? 2500 : 10000);
        panels[1].applyDamage(lifeTwo > 0 ? 2500 : 10000);
        camera->setLookAt(0.0f, 4.6f, 32.0f, 0.0f, 2.0f, 20.0f, 0.0f, 1.0f, 0.0f);
        queueStandIns();
        ASSERT_EQ(manager->frame(), 0);
        readBack();
        battle = pixels;
        queueStandIns();
        one.actor.status.life = lifeOne;
        two.actor.status.life = lifeTwo;
        for (int frame = 0; frame < 101; ++frame) ASSERT_EQ(manager->frame(), 0);
        readBack();
        result = pixels;
        EXPECT_FALSE(savePngArtifact(png, 800, 600, result).empty());
    }

    // A part the result screen draws over: more than `pixels` differ from
    // the battle frame.
    struct Drawn {
        Area area;
        int pixels;
    };
    void expectDrawnOver(std::initializer_list<Drawn> parts) const
    {
        for (const Drawn& d : parts)
            EXPECT_GT(differing(battle, result, d.area), d.pixels) << "at " << d.area.left << ", " << d.area.top;
    }
    // Parts that show the battle frame as it was.
    void expectAsInBattle(std::initializer_list<Area> parts) const
    {
        for (const Area& a : parts) EXPECT_EQ(differing(battle, result, a), 0) << "at " << a.left << ", " << a.top;
    }

    Pixels battle, result;
    std::unique_ptr<WorkingFolder> dataFolder;
    std::unique_ptr<Stage> stage;
    DrawList drawList{4096};
    PoseRecord poses[2];
    PlayerLists lists;
    TestFighter one;
    TestFighter two;
    HudPanel panels[2];
    StandIn standIns[2];
    std::unique_ptr<NpcBattleManager> manager;
};

TEST_F(ResultRender, OneViewWinShowsThePictureAndLinesOverTheFrozenBattle)
{
    start<NpcBattleManager>();
    fightToTheEnd(4000, 0, "result_one_view_win.png");
    // The win picture over the sky, the prompt and the hint under it.
    expectDrawnOver({{{144, 50, 656, 306}, 20000}, {{55, 300, 600, 332}, 1500}, {{0, 340, 600, 372}, 1500}});
    // Elsewhere the same scene: the right edge of the view and the stand-in
    // of player 1 below the texts.
    expectAsInBattle({{660, 80, 800, 290}, {340, 380, 460, 480}});
}

TEST_F(ResultRender, OneViewDrawShowsTheDrawTextInsteadOfAPicture)
{
    start<NpcBattleManager>();
    fightToTheEnd(0, 0, "result_one_view_draw.png");
    expectDrawnOver({{{280, 200, 400, 232}, 1000}, {{55, 400, 600, 432}, 1500}, {{0, 440, 600, 472}, 1500}});
    // No picture where the win or lose picture would be.
    expectAsInBattle({{144, 70, 656, 190}});
}

TEST_F(ResultRender, SplitScreenShowsTheWinnerAndTheLoserInTheirHalvesWithTheDividerBetween)
{
    start<VersusBattleManager>();
    fightToTheEnd(4000, 0, "result_split_win_lose.png");
    expectDrawnOver({{{144, 0, 656, 256}, 20000}, {{144, 316, 656, 556}, 20000}});
    // Right of the prompt the divider's upper rows are the battle's; the
    // prompt reaches into them, and the lower half's hint and picture are
    // drawn over its lower rows.
    expectAsInBattle({{720, 284, 800, 300}, {660, 20, 800, 140}});
    expectDrawnOver({{{0, 300, 800, 316}, 0}});
}

TEST_F(ResultRender, SplitScreenDrawShowsTheDrawTextInBothHalves)
{
    start<VersusBattleManager>();
    fightToTheEnd(-10, 0, "result_split_draw.png");
    expectDrawnOver({{{280, 100, 400, 132}, 1000}, {{280, 400, 400, 432}, 1000}});
    expectAsInBattle({{144, 20, 270, 90}});
}

}  // namespace
