// The media layer's graphics drawn by the real back end, headless, and
// checked in the pixels of the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "media/graphics/blend_state.h"
#include "media/graphics/camera.h"
#include "media/graphics/font.h"
#include "media/graphics/image_sprite.h"
#include "media/graphics/light.h"
#include "media/graphics/text_sprite.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/gfx/fvf.h"
#include "platform/win/gdi_constants.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "tga_bytes.h"

using namespace plat::gfx;

namespace {

struct LitVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

struct ColourVertex {
    float x, y, z;
    std::uint32_t diffuse;
    float u, v;
};

constexpr std::uint32_t LIT_FVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1;
constexpr std::uint32_t COLOUR_FVF = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

class GraphicsRender : public RealGraphicsTest {
protected:
    template <typename V>
    void draw(const std::vector<V>& vertices, std::uint32_t fvf, std::uint32_t primitive, std::uint32_t count)
    {
        VertexBuffer* vb = nullptr;
        const auto bytes = static_cast<std::uint32_t>(vertices.size() * sizeof(V));
        ASSERT_EQ(device()->createVertexBuffer(bytes, 0, fvf, D3DPOOL_DEFAULT, &vb, nullptr), D3D_OK);
        void* data = nullptr;
        vb->lock(0, 0, &data, 0);
        std::memcpy(data, vertices.data(), bytes);
        vb->unlock();
        device()->setStreamSource(0, vb, 0, sizeof(V));
        device()->setFVF(fvf);
        EXPECT_EQ(device()->drawPrimitive(primitive, 0, count), D3D_OK);
        vb->release();
    }
};

// A square facing the camera at depth z + 10, corners (x0, y0) and (x1, y1).
std::vector<LitVertex> litSquare(float x0, float y0, float x1, float y1, float z)
{
    return {{x0, y0, z, 0, 0, -1, 0, 1},
            {x0, y1, z, 0, 0, -1, 0, 0},
            {x1, y1, z, 0, 0, -1, 1, 0},
            {x1, y0, z, 0, 0, -1, 1, 1}};
}

std::vector<ColourVertex> colourSquare(float x0, float y0, float x1, float y1, std::uint32_t diffuse)
{
    return {
        {x0, y0, 0, diffuse, 0, 0}, {x0, y1, 0, diffuse, 0, 0}, {x1, y1, 0, diffuse, 0, 0}, {x1, y0, 0, diffuse, 0, 0}};
}

}  // namespace

TEST_F(GraphicsRender, LitFoggedTexturedQuadsAdditiveBlendCullingSpriteAndText)
{
    const Rgb grey{128, 128, 128};
    graphics->beginScene();
    graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF808080, 1.0f, 0);

    // Lit: white light straight onto the faces, ambient 0x40 on a material
    // of diffuse 0.5 and ambient 1: 0.75 of the texture, orange over white.
    TgaPicture halves = solidPicture(16, 16, 0xFFFFFFFF);
    std::fill(halves.pixels.begin(), halves.pixels.begin() + 128, 0xFFFF8000);
    ::Texture orange(device());
    ASSERT_EQ(orange.load(writeTga("orange.tga", halves).c_str(), 0, 0, 0, 0, 0), 0);
    ::Light light;
    light.init(device());
    light.setLightingEnabled(1);
    light.setLightEnabled(1);
    light.setAll(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0xFF404040);
    light.apply();
    Material material;
    material.diffuse = ColorValue{0.5f, 0.5f, 0.5f, 1.0f};
    material.ambient = ColorValue{1.0f, 1.0f, 1.0f, 1.0f};
    device()->setMaterial(&material);
    // Both made first: making one forgets what the other sent.
    BlendState opaque;
    opaque.init(device());
    BlendState additive;
    additive.init(device());
    additive.set(1, D3DBLEND_SRCALPHA, D3DBLEND_ONE);
    opaque.apply();
    device()->setTexture(0, orange.getTexture());
    // Fog from 5 to 25 in view depth: the near square (depth 10) keeps 3/4
    // of its colour, the far one (depth 30) is all fog.
    graphics->setRenderState(D3DRS_FOGCOLOR, 0x000000FF);
    graphics->setRenderState(D3DRS_FOGSTART, floatBits(5.0f));
    graphics->setRenderState(D3DRS_FOGEND, floatBits(25.0f));
    graphics->setRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    graphics->setRenderState(D3DRS_FOGENABLE, 1);
    draw(litSquare(-5.0f, 1.0f, -2.0f, 4.0f, 0.0f), LIT_FVF, D3DPT_TRIANGLEFAN, 2);
    draw(litSquare(1.0f, 1.0f, 7.0f, 7.0f, 20.0f), LIT_FVF, D3DPT_TRIANGLEFAN, 2);
    graphics->setRenderState(D3DRS_FOGENABLE, 0);

    // Additive: half of a 0x40 grey added to the 0x80 background.
    ::Light unlit;
    unlit.init(device());
    unlit.setLightingEnabled(0);
    unlit.apply();
    device()->setTexture(0, nullptr);
    additive.apply();
    draw(colourSquare(-1.0f, -3.0f, 1.0f, -1.0f, 0x80404040), COLOUR_FVF, D3DPT_TRIANGLEFAN, 2);

    // Culling counter-clockwise keeps only the triangle seen clockwise.
    opaque.apply();
    graphics->setRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    draw(
        std::vector<ColourVertex>{
            {2, -2, 0, 0xFFFF0000, 0, 0}, {4, -4, 0, 0xFFFF0000, 0, 0}, {2, -4, 0, 0xFFFF0000, 0, 0}},
        COLOUR_FVF, D3DPT_TRIANGLELIST, 1);
    draw(
        std::vector<ColourVertex>{
            {-5, -2, 0, 0xFFFF0000, 0, 0}, {-5, -4, 0, 0xFFFF0000, 0, 0}, {-3, -4, 0, 0xFFFF0000, 0, 0}},
        COLOUR_FVF, D3DPT_TRIANGLELIST, 1);
    graphics->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);

    // 2D: a green image at (600, 40) twice its 16 pixels, and a line of text.
    ::Texture green(device());
    ASSERT_EQ(green.load(writeTga("green.tga", solidPicture(16, 16, 0xFF00FF00)).c_str(), 0, 0, 0, 0, 0), 0);
    TextureRegion region(&green, 0, 0, 16, 16);
    ImageSprite image(device(), &region);
    image.setPosition(600, 40);
    image.setUniformScale(2);
    EXPECT_EQ(image.draw(), 0);
    Font font(device(), "ＭＳ ゴシック", 24, 32, plat::win::FW_DONTCARE, 0, 0, plat::win::ANSI_CHARSET,
              plat::win::OUT_DEFAULT_PRECIS, plat::win::ANTIALIASED_QUALITY, plat::win::VARIABLE_PITCH);
    ASSERT_NE(font.font, nullptr);
    font.setText("NPC対戦");
    TextSprite text(device(), &font);
    text.setPosition(300, 500);
    EXPECT_EQ(text.draw(), 0);
    graphics->endScene();
    readBack();
    const std::string png = savePngArtifact("graphics_frame.png", 800, 600, pixels);
    EXPECT_FALSE(png.empty());
    graphics->present(nullptr, nullptr, nullptr, nullptr);

    expectColour(190, 100, Rgb{143, 72, 64});  // near: lit, 1/4 fogged, the image's top half up
    expectColour(190, 200, Rgb{143, 143, 207});
    expectColour(480, 220, Rgb{0, 0, 255});      // far: all fog
    expectColour(400, 420, Rgb{160, 160, 160});  // additive
    expectColour(540, 500, Rgb{255, 0, 0});      // clockwise on screen: kept
    expectColour(130, 500, grey);                // counter-clockwise: culled
    expectColour(616, 56, Rgb{0, 255, 0});
    expectColour(634, 56, grey);
    expectColour(616, 74, grey);
    expectColour(20, 20, grey);

    // The text lies in its box: 3 half-width cells of 24 and 2 full ones of
    // 48, 32 high, from (300, 500).
    int inside = 0, outside = 0, leftCell = 0, wideCells = 0;
    for (int y = 480; y < 560; ++y)
        for (int x = 280; x < 500; ++x) {
            const Rgb c = at(x, y);
            if (c.r < 200) continue;
            const bool inBox = x >= 300 && x < 468 && y >= 500 && y < 532;
            (inBox ? inside : outside) += 1;
            if (inBox && x < 324) ++leftCell;
            if (inBox && x >= 372) ++wideCells;
        }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(leftCell, 30);
    EXPECT_GT(wideCells, 150);
}

TEST_F(GraphicsRender, ViewportsLimitClearsAndClipSpritesDrawnInWholeWindowPixels)
{
    graphics->beginScene();
    graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    camera->setViewport(0, 300, 800, 300, 0.0f, 1.0f);
    graphics->clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    ::Texture white(device());
    ASSERT_EQ(white.create(8, 6, 1, D3DFMT_A8R8G8B8), 0);
    void* bits = nullptr;
    ASSERT_EQ(white.lock(&bits, nullptr, nullptr, 0, D3DLOCK_DISCARD), 0);
    std::memset(bits, 255, 192);
    white.unlock(0);
    TextureRegion region(&white, 0, 0, 8, 6);
    ImageSprite flash(device(), &region);
    flash.setUniformScale(10);  // 80 x 60 from (100, 270): across the viewport's top edge
    flash.setPosition(100, 270);
    flash.setColour(255, 255, 255, 0);
    EXPECT_EQ(flash.draw(), 0);
    graphics->endScene();
    readBack();

    expectColour(400, 100, Rgb{0, 0, 0});      // the upper half was not cleared
    expectColour(400, 450, Rgb{0, 0, 255});    // the lower half was
    expectColour(140, 310, Rgb{255, 255, 0});  // the sprite inside the viewport
    expectColour(140, 290, Rgb{0, 0, 0});      // and clipped outside it
    expectColour(185, 310, Rgb{0, 0, 255});
}
