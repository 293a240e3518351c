// The fighter's magic circle: one flat board over a square of its image,
// four additive layers on it, whole or not at all.
#include <gtest/gtest.h>

#include "battle/billboard_quad.h"
#include "battle/fighter/player_actor.h"
#include "fake_graphics.h"
#include "media/graphics/board.h"
#include "media/graphics/camera.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"

namespace {

// Holds the camera and a bare fighter for each test. The camera is built on the fixture's fake
// device, so it has to come first.
class CircleTest : public FakeGraphicsTest {
protected:
    // The log is emptied once the camera exists, so the calls counted in a test are those made
    // after set-up.
    CircleTest() : camera(device()) { host.log().clear(); }
    Camera camera;
    PlayerActor actor;
};

}  // namespace

TEST_F(CircleTest, BuildsTheImageItsSquareAFlatBoardAndFourAdditiveLayers)
{
    actor.buildCircle("./material/character/02_dorvia/02_eff_houjin.tga", 1024, graphics.get(), &camera);
    const auto loads = calls("D3DXCreateTextureFromFileEx");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(std::get<std::string>(loads[0].args.at(1)), "./material/character/02_dorvia/02_eff_houjin.tga");
    EXPECT_EQ(intArg(loads[0], 4), 0);   // a full mip chain
    EXPECT_EQ(intArg(loads[0], 10), 0);  // no colour key
    ASSERT_NE(actor.circleTexture, nullptr);
    ASSERT_NE(actor.circleRegion, nullptr);
    // The region points into the texture the fighter owns, as the board below points to the
    // region; the parts have to be replaced together.
    EXPECT_EQ(actor.circleRegion->getTexture(), actor.circleTexture.get());
    EXPECT_EQ(actor.circleRegion->x, 0);
    EXPECT_EQ(actor.circleRegion->y, 0);
    EXPECT_EQ(actor.circleRegion->width, 1024);
    EXPECT_EQ(actor.circleRegion->height, 1024);
    ASSERT_NE(actor.circleBoard, nullptr);
    EXPECT_EQ(actor.circleBoard->region, actor.circleRegion.get());
    EXPECT_EQ(actor.circleBoard->billboard, 0);
    EXPECT_EQ(actor.circleBoard->getCamera(), &camera);
    // The layers share one template board and differ in nothing checked here; their heights and
    // opacities come later, when the fighter is drawn.
    for (const auto& quad : actor.circleQuads) {
        ASSERT_NE(quad, nullptr);
        EXPECT_EQ(quad->templateBoard, actor.circleBoard.get());
        EXPECT_EQ(quad->getCamera(), &camera);
        EXPECT_EQ(quad->light.lightingEnabled, 0);
        EXPECT_EQ(quad->light.lightEnabled, 0);
        EXPECT_EQ(quad->blend.enabled, 1);
        // Source alpha with a destination factor of one adds each layer to what is already there,
        // so overlapping layers brighten and never darken the picture.
        EXPECT_EQ(quad->blend.sourceBlend, plat::gfx::D3DBLEND_SRCALPHA);
        EXPECT_EQ(quad->blend.destBlend, plat::gfx::D3DBLEND_ONE);
        // The bitwise and of the three is 1 only when each of them is set, so one missing
        // transform fails the check.
        EXPECT_EQ(quad->isTranslationEnabled() & quad->isScaleEnabled() & quad->isRotationEnabled(), 1);
    }
}

TEST_F(CircleTest, WithoutDeviceOrCameraNothingChanges)
{
    actor.buildCircle("a.tga", 512, graphics.get(), &camera);
    // Kept as a bare address to compare later: a refused build must leave the very same board
    // standing.
    const Board* first = actor.circleBoard.get();
    actor.buildCircle("b.tga", 512, nullptr, &camera);
    actor.buildCircle("b.tga", 512, graphics.get(), nullptr);
    EXPECT_EQ(actor.circleBoard.get(), first);
    // The one load is that of a.tga; both refused builds stopped before touching the image.
    EXPECT_EQ(calls("D3DXCreateTextureFromFileEx").size(), 1u);

    // On a fighter that never had a circle, a refused build must not leave a half-made one either.
    PlayerActor bare;
    bare.buildCircle("a.tga", 512, nullptr, nullptr);
    EXPECT_EQ(bare.circleTexture, nullptr);
    EXPECT_EQ(bare.circleQuads[0], nullptr);
}

TEST_F(CircleTest, ASecondBuildReplacesTheFirstWhole)
{
    actor.buildCircle("a.tga", 512, graphics.get(), &camera);
    actor.buildCircle("b.tga", 256, graphics.get(), &camera);
    EXPECT_EQ(actor.circleRegion->width, 256);
    // The second build makes a new board, so quads kept from the first would point to a board that
    // is gone.
    for (const auto& quad : actor.circleQuads) EXPECT_EQ(quad->templateBoard, actor.circleBoard.get());
}
