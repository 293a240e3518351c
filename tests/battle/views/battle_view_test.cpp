// The battle frame as both modes draw it: the order of the stage, the
// drawables, the flash, the divider and the panels, the viewports and
// projections, and the draw list and camera each frame leaves behind.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/manager/versus_battle_manager.h"
#include "battle/views/battle_view.h"
#include "view_fixture.h"

namespace {

using OneViewTest = ViewTest<NpcBattleManager>;
using SplitViewTest = ViewTest<VersusBattleManager>;

// The gauge token repeats once for each sprite draw of the bar: twice for player 1's panel, three
// times for the opponent's. The panel's own images are left empty by the fixture and give no
// tokens.
const std::vector<std::string> PLAYER_PANEL = {"image gauge1 189,498", "image gauge1 189,498"};
const std::vector<std::string> OPPONENT_BAR = {"image gauge2 200,50", "image gauge2 200,50", "image gauge2 200,50"};

// The projection's vertical field of view and aspect, read back from its matrix.
void expectProjection(const Camera& camera, float fov, float aspect)
{
    // The pair of matrix entries pins down both inputs: m[1][1] is 1/tan(fov/2) and m[0][0] is
    // that divided by the aspect, so at 800x600 m[0][0] must be 0.75 of m[1][1].
    const float yScale = 1.0f / std::tan(fov / 2);
    EXPECT_NEAR(camera.projection.m[1][1], yScale, 1e-4f);
    EXPECT_NEAR(camera.projection.m[0][0], yScale / aspect, 1e-4f);
}

TEST_F(OneViewTest, DrawsTheStageTheDrawablesTheFlashThenBothPanelsAndEmptiesTheList)
{
    // Queued near first, so the far-then-near order in the trace has to come from sorting by
    // distance: the eye is at z 32, about 22 from z 10 and 42 from z -10.
    TracingObject near(host.log(), "near"), far(host.log(), "far");
    queue(near, 10);
    queue(far, -10);
    manager.startFlash(60, 30, 255, 255, 255);
    EXPECT_EQ(manager.draw(), 0);

    EXPECT_EQ(trace(), joined({{"begin", "viewport 0 0 800 600", "clear", "cull ccw", "stage", "cull none",
                                "draw far", "draw near", "cull ccw", "image flash 0,0"},
                               PLAYER_PANEL,
                               OPPONENT_BAR,
                               {"end", "present"}}));
    EXPECT_EQ(drawList.count(), 0);
    expectProjection(camera, WHOLE_VIEW_FOV, 800.0f / 600.0f);
    // startFlash(60, 30) sets the timer to 60 + 30 = 90, and one drawn frame takes it to 89.
    EXPECT_EQ(manager.flashTimer, 89);
}

TEST_F(OneViewTest, ADrainingBarMovesOnOncePerFrame)
{
    panels[0].applyDamage(3000);
    panels[1].applyDamage(1000);
    // A bar rests for 60 frames and then loses 4 a frame, so 70 frames give 10 * 4 = 40 whatever
    // the size of the hit. Both hits must stay above 40, or a bar would stop early.
    for (int frame = 0; frame < 70; ++frame) manager.draw();
    EXPECT_EQ(panels[0].lifeShown, HUD_LIFE_FULL - 40);
    EXPECT_EQ(panels[1].lifeShown, HUD_LIFE_FULL - 40);
}

TEST_F(SplitViewTest, DrawsEachHalfFromItsPlayersViewAndAdvancesTheDrawablesOnceInTheLowerHalf)
{
    // From behind player 1 the object by player 2 is the farther; from
    // behind player 2 the one by player 1.
    TracingObject byOne(host.log(), "byOne"), byTwo(host.log(), "byTwo");
    queue(byOne, 10);
    queue(byTwo, -10);
    manager.startFlash(60, 30, 255, 255, 255);
    EXPECT_EQ(manager.draw(), 0);

    // Both halves draw the same list, sorted again for each eye, so the order flips. The divider
    // straddles the edge at y 300 and is therefore drawn as two pieces, one in each viewport.
    EXPECT_EQ(trace(),
              joined({{"begin", "viewport 0 0 800 300", "clear", "cull ccw", "stage", "cull none", "still byTwo",
                       "still byOne", "cull ccw", "image flash 0,0", "image dividerTop 0,284", "image gauge1 132,225",
                       "image gauge1 132,225", "viewport 0 300 800 300", "clear", "cull ccw", "stage", "cull none",
                       "draw byOne", "draw byTwo", "cull ccw", "image flash 0,0", "image dividerBottom 0,300",
                       "image gauge2 132,525", "image gauge2 132,525", "end", "present"}}));
    EXPECT_EQ(drawList.count(), 0);
    expectProjection(camera, HALF_VIEW_FOV, 800.0f / 300.0f);
    EXPECT_EQ(manager.flashTimer, 89) << "the lower half does not move the flash on";
}

TEST_F(SplitViewTest, BothHalvesShowTheFlashAtOneAlpha)
{
    manager.startFlash(60, 30, 255, 255, 255);
    for (int frame = 0; frame < 5; ++frame) manager.draw();
    std::vector<std::uint32_t> alphas;
    // Keeps just the sprites that show the flash texture; their alpha is the top byte of the
    // vertex colour.
    for (const plat::fake::DrawRecord& draw : host.gfx().draws())
        if (draw.sprite() && draw.state.texture == manager.flashTexture->getTexture())
            alphas.push_back(draw.vertices[0].diffuse >> 24);
    // Five frames of two halves give ten entries, upper before lower. The loop below indexes them
    // in pairs, so a wrong count has to stop the test here.
    ASSERT_EQ(alphas.size(), 10u);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(alphas[2 * frame], 8u * static_cast<std::uint32_t>(frame)) << frame;
        EXPECT_EQ(alphas[2 * frame + 1], alphas[2 * frame]) << frame;
    }
}

TEST_F(SplitViewTest, TheCameraEndsBehindPlayerOneAndEachBarDrainsOncePerFrame)
{
    fighter(1).status.x = 30;
    panels[0].applyDamage(2000);
    panels[1].applyDamage(2000);
    // One frame past the 60 of rest, each bar has lost a single step of 4. Advancing a bar in both
    // halves would make 122 steps and a loss of (122 - 60) * 4 = 248.
    for (int frame = 0; frame < 61; ++frame) manager.draw();
    EXPECT_NEAR(camera.getEye().z, 32.0f, 1e-4f);
    EXPECT_NEAR(camera.getEye().x, 0.0f, 1e-4f);
    EXPECT_EQ(panels[0].lifeShown, HUD_LIFE_FULL - 4);
    EXPECT_EQ(panels[1].lifeShown, HUD_LIFE_FULL - 4);
}

TEST_F(SplitViewTest, PiecesThatFailedToLoadAreLeftOut)
{
    fighter(1).hud = nullptr;
    manager.dividerSprite.reset();
    manager.flashSprite.reset();
    // The flash is running and its texture is still loaded, so the absent flash token is down to
    // the sprite alone.
    manager.startFlash(60, 30, 255, 255, 255);
    EXPECT_EQ(manager.draw(), 0);
    EXPECT_EQ(trace(), joined({{"begin", "viewport 0 0 800 300", "clear", "cull ccw", "stage", "cull none",
                                "cull ccw", "image gauge1 132,225", "image gauge1 132,225", "viewport 0 300 800 300",
                                "clear", "cull ccw", "stage", "cull none", "cull ccw", "end", "present"}}));
}

}  // namespace
