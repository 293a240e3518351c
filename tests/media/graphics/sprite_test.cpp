/*
 * Checks what a sprite hands to the fake device: corners, texture coordinates, colour, the states
 * in force during the draw, and the result codes when drawing cannot go ahead. The fixture creates
 * one 64 x 32 texture and begins a scene; tests lay a TextureRegion over the texture and draw it
 * through an ImageSprite. The corners are read from the draw record, so they already include the
 * sprite's scale, turn and position.
 */
#include "media/graphics/sprite.h"

#include <gtest/gtest.h>

#include "fake_graphics.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfxx/constants.h"

using plat::gfx::Color;
using plat::gfx::D3D_OK;
using plat::gfx::D3DFMT_A8R8G8B8;

namespace {

class SpriteTest : public FakeGraphicsTest {
protected:
    SpriteTest() : texture(device())
    {
        texture.create(64, 32, 1, D3DFMT_A8R8G8B8);
        graphics->beginScene();
        host.log().clear();
    }

    // The corners of the one quad drawn since the fixture was made.
    std::vector<std::pair<float, float>> drawnCorners()
    {
        std::vector<std::pair<float, float>> out;
        // No corners come back unless there was exactly one draw, so a missing or an extra draw
        // fails the caller's comparison.
        if (host.gfx().draws().size() != 1) return out;
        for (const auto& v : host.gfx().draws()[0].vertices) out.emplace_back(v.position.x, v.position.y);
        return out;
    }

    Texture texture;
};

}  // namespace

TEST(SpriteRecord, ColourBytesAreCutAndReleaseRestoresDefaults)
{
    Sprite sprite;
    // Each component keeps its low 8 bits instead of being clamped: 256 becomes 0, -1 becomes
    // 0xFF, 0x1FF becomes 0xFF and 0x100 becomes 0.
    const struct {
        std::int32_t a, r, g, b;
        Color colour;
    } cases[] = {{128, 255, 0, 0, 0x80FF0000u}, {256, 1, 2, 3, 0x00010203u}, {-1, 0x1FF, 0, 0x100, 0xFFFF0000u}};
    for (const auto& c : cases) {
        sprite.setColour(c.a, c.r, c.g, c.b);
        EXPECT_EQ(sprite.getColour(), c.colour);
    }

    // Everything is moved off its default first, so that release() has something to restore.
    sprite.setPosition(1, 2);
    sprite.setUniformScale(3);
    sprite.setUniformCentre(4);
    sprite.setAngle(5);
    sprite.release();
    EXPECT_EQ(sprite.getPosition(), (plat::gfxx::Vector2{0, 0}));
    EXPECT_EQ(sprite.getScale(), (plat::gfxx::Vector2{1, 1}));
    EXPECT_EQ(sprite.getCentre(), (plat::gfxx::Vector2{0, 0}));
    EXPECT_EQ(sprite.getAngle(), 0.0f);
    EXPECT_EQ(sprite.getColour(), 0xFFFFFFFFu);
    // The plain Sprite has nothing to draw and answers with a code of its own.
    EXPECT_EQ(sprite.draw(), -99);
}

TEST_F(SpriteTest, ScaleStretchesFromThePosition)
{
    TextureRegion region(&texture, 8, 4, 20, 10);
    ImageSprite sprite(device(), &region);
    sprite.setPosition(100, 50);
    sprite.setUniformScale(2);
    sprite.setColour(128, 255, 255, 255);
    // Making the sprite logs calls too; they are dropped so that names() below lists just the
    // draw.
    host.log().clear();
    EXPECT_EQ(sprite.draw(), 0);
    // The 20 x 10 region doubled is 40 x 20, so it reaches from (100, 50) to (140, 70).
    EXPECT_EQ(drawnCorners(), (std::vector<std::pair<float, float>>{{100, 50}, {140, 50}, {140, 70}, {100, 70}}));

    const auto& draw = host.gfx().draws().at(0);
    EXPECT_TRUE(draw.sprite());
    EXPECT_EQ(draw.state.texture, texture.getTexture());
    EXPECT_TRUE(draw.state.alphaBlend);
    EXPECT_EQ(draw.vertices[0].diffuse, 0x80FFFFFFu);
    // The region starts at x 8, and its bottom edge is 4 + 10 = 14. The region's own U and V would
    // not do here, as a created texture has no image size and they stay 0.
    EXPECT_FLOAT_EQ(draw.vertices[0].u, 8.0f / 64.0f);  // the pixel rectangle, over the texture's size
    EXPECT_FLOAT_EQ(draw.vertices[2].v, 14.0f / 32.0f);
    EXPECT_EQ(names(), (std::vector<std::string>{"Sprite.Begin", "Sprite.SetTransform", "Sprite.Draw", "Sprite.End"}));
}

TEST_F(SpriteTest, ScaleAndTurnAboutTheCentre)
{
    TextureRegion region(&texture, 0, 0, 20, 10);
    ImageSprite sprite(device(), &region);
    sprite.setPosition(100, 100);
    sprite.setCentre(10, 5);
    sprite.setScale(2, 3);
    sprite.setAngle(90);
    EXPECT_EQ(sprite.draw(), 0);
    const auto corners = drawnCorners();
    ASSERT_EQ(corners.size(), 4u);
    // The centre stays at position + centre; the rest is scaled, then turned.
    const std::pair<float, float> expected[4] = {{125, 85}, {125, 125}, {95, 125}, {95, 85}};
    // For the first corner: it lies at (-10, -5) from the centre, is scaled to (-20, -15) and
    // turned to (15, -20). The centre is at (110, 105) on screen, which gives (125, 85).
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].first, expected[i].first, 1e-3f) << i;
        EXPECT_NEAR(corners[i].second, expected[i].second, 1e-3f) << i;
    }
}

TEST_F(SpriteTest, DrawingLeavesTheDeviceStatesAsTheyWere)
{
    // These are the opposite of what a sprite draws with, blending on and depth off, so a state
    // that was not put back would show.
    graphics->setRenderState(plat::gfx::D3DRS_ALPHABLENDENABLE, 0);
    graphics->setRenderState(plat::gfx::D3DRS_ZENABLE, plat::gfx::D3DZB_TRUE);
    const plat::gfx::DeviceState before = device()->state();
    TextureRegion region(&texture, 0, 0, 64, 32);
    ImageSprite sprite(device(), &region);
    ASSERT_EQ(sprite.draw(), 0);
    EXPECT_EQ(device()->state().renderStates, before.renderStates);
    EXPECT_EQ(device()->state().textures, before.textures);
    EXPECT_EQ(device()->state().worldPalette[0], before.worldPalette[0]);
    // The draw record holds the states as they were during the draw, not after it.
    const auto& drawn = host.gfx().draws().at(0).state;
    EXPECT_FALSE(drawn.zEnable);
    EXPECT_FALSE(drawn.lighting);
    EXPECT_FALSE(drawn.fog);
}

TEST_F(SpriteTest, FailuresReportTheirCodes)
{
    TextureRegion region(&texture, 0, 0, 8, 8);
    {
        ImageSprite sprite(device(), nullptr);
        EXPECT_EQ(sprite.region, nullptr);
        EXPECT_EQ(sprite.draw(), -5);
    }
    {
        ImageSprite sprite(nullptr, &region);
        // Without a device the constructor does not take the region either. The result is still -3
        // and not the -5 for a missing region, so the device is checked first.
        EXPECT_EQ(sprite.region, nullptr);
        EXPECT_EQ(sprite.draw(), -3);
    }
    {
        host.faults().failOnce("D3DXCreateSprite");
        ImageSprite sprite(device(), &region);
        // The constructor's attempt to make the platform sprite failed, and calling init() again
        // makes up for it.
        EXPECT_EQ(sprite.init(device()), 0);  // the second init makes it
        host.faults().failOnce("D3DXCreateSprite");
        // init() answers 0 even when the platform sprite could not be made; the failure shows in
        // the null pointer and in the -4 from draw().
        EXPECT_EQ(sprite.init(device()), 0);
        EXPECT_EQ(sprite.sprite, nullptr);
        EXPECT_EQ(sprite.draw(), -4);
    }
    const std::pair<plat::Result, int> beginFailures[] = {
        {plat::gfx::D3DERR_INVALIDCALL, -10}, {plat::gfxx::D3DXERR_INVALIDDATA, -11}, {plat::FAIL, 0}};
    // Two begin errors have codes of their own and stop the draw. With FAIL the sprite goes on to
    // Sprite.Draw and reports 0, though no quad is recorded.
    for (const auto& [code, result] : beginFailures) {
        ImageSprite sprite(device(), &region);
        host.faults().failOnce("Sprite.Begin", code);
        EXPECT_EQ(sprite.draw(), result);
    }
    EXPECT_TRUE(host.gfx().draws().empty());
    EXPECT_EQ(host.log().count("Sprite.Draw"), 1u);  // the one whose begin failed otherwise
}

TEST_F(SpriteTest, DeletingAnImageSpriteReleasesItsPlatformSprite)
{
    TextureRegion region(&texture, 0, 0, 8, 8);
    Sprite* sprite = new ImageSprite(device(), &region);
    // Deleted through the base pointer, so this depends on Sprite having a virtual destructor.
    delete sprite;
    EXPECT_EQ(host.log().count("~Sprite"), 1u);
}
