// Hit effects and a barrage of bullet planes drawn by the real back end,
// headless, with the game's own effect images, and checked in the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "battle/billboard_quad.h"
#include "battle/effects/effect_list.h"
#include "media/graphics/board.h"
#include "media/graphics/draw_list.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/crt/rand.h"
#include "platform/gfx/render_states.h"
#include "platform/gfxx/matrix_math.h"
#include "platform/win/gdi_constants.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"
#include "working_folder.h"

using namespace plat::gfx;

namespace {

constexpr Color BACKGROUND = 0xFF101018;
constexpr Rgb DARK{0x10, 0x10, 0x18};
// The bullet picture: one flat colour, so that additions can be counted.
constexpr Rgb PLANE{0x30, 0x50, 0x90};
constexpr int SPIRAL_PLANES = 296;

// A round bullet of the plane colour on a black, clear ground.
TgaPicture discPicture()
{
    TgaPicture picture = solidPicture(32, 32, 0x00000000);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) < 13.0f * 13.0f)
                picture.pixels[static_cast<std::size_t>(y * 32 + x)] = 0xFF305090;
    return picture;
}

struct Point {
    int x, y;
};

class EffectsRender : public RealGraphicsTest {
protected:
    // The pixel a world point lands on.
    Point screenOf(float x, float y, float z) const
    {
        Matrix viewProjection;
        plat::gfxx::matrixMultiply(&viewProjection, &camera->view, &camera->projection);
        const float v[4] = {x, y, z, 1};
        float out[4] = {};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) out[c] += v[r] * viewProjection.m[r][c];
        return Point{static_cast<int>(std::lround((out[0] / out[3] + 1) * 400)),
                     static_cast<int>(std::lround((1 - out[1] / out[3]) * 300))};
    }
    // The brightest pixel within radius of a point, by its darkest channel.
    Rgb brightestNear(Point p, int radius) const
    {
        Rgb best{0, 0, 0};
        for (int y = p.y - radius; y <= p.y + radius; ++y)
            for (int x = p.x - radius; x <= p.x + radius; ++x) {
                const Rgb c = at(x, y);
                if (std::min({c.r, c.g, c.b}) > std::min({best.r, best.g, best.b})) best = c;
            }
        return best;
    }
    void expectBright(Point p, const char* what) const
    {
        const Rgb c = brightestNear(p, 2);
        EXPECT_GT(std::min({c.r, c.g, c.b}), 150) << what << " near " << p.x << "," << p.y;
    }
    // Set up as every pool of the game sets its quads up.
    static void configure(BillboardQuad& quad, Board& board, float scale)
    {
        quad.attach(&board);
        setUnlitAdditive(quad);
        quad.setUniformScale(scale);
    }
    static void queueAt(DrawList& list, BillboardQuad& quad, float x, float y, float z)
    {
        quad.setPosition(x, y, z);
        quad.updateCameraDistance();
        list.add(&quad);
    }
};

}  // namespace

TEST_F(EffectsRender, BurstRingThunderAndAFewHundredAdditiveBulletPlanesOverADarkStage)
{
    if (!std::filesystem::exists(dataDir() + "/material/effect/particle.tga"))
        GTEST_SKIP() << "the data tree is not generated";
    // Looking down on the arena as the battle camera does.
    camera->setLookAt(0.0f, 5.0f, -11.0f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f);
    DrawList drawList(4096);
    EffectList effects;
    {
        WorkingFolder folder(dataDir());
        effects.init(graphics.get(), &drawList, camera.get());
    }
    ASSERT_NE(effects.stock, nullptr);
    for (const auto& texture : effects.stock->textures) ASSERT_NE(texture->getTexture(), nullptr);

    ::Texture dot(device());
    ASSERT_EQ(dot.load(writeTga("plane.tga", discPicture()).c_str(), 0, 0, 0, 0, 0), 0);
    TextureRegion region(&dot, 0, 0, 32, 32);
    Board board(device(), camera.get(), &region, 0.5f, 0.5f);
    board.setBillboard(1);
    auto planes = std::make_unique<BillboardQuad[]>(SPIRAL_PLANES + 4);
    for (int i = 0; i < SPIRAL_PLANES + 4; ++i) configure(planes[i], board, 0.25f);

    // Seed 1: the burst's rate is 0.2.
    plat::crt::srand(1);
    const float burstX = -4.0f, burstY = 1.5f, burstZ = 1.5f;
    BurstEffect* burst = static_cast<BurstEffect*>(effects.startBurst(burstX, burstY, burstZ));
    ASSERT_NE(burst, nullptr);
    for (int n = 0; n < 2; ++n) effects.updateAll();
    const float ringX = 3.5f, ringY = 2.0f, ringZ = 1.0f;
    ASSERT_NE(effects.startRing(ringX, ringY, ringZ), nullptr);
    for (int n = 0; n < 2; ++n) effects.updateAll();
    const float thunderX = 0.0f, thunderY = 2.5f, thunderZ = 3.0f;
    ASSERT_NE(effects.startThunder(thunderX, thunderY, thunderZ), nullptr);
    for (int n = 0; n < 2; ++n) effects.updateAll();
    ASSERT_EQ(burst->counter, 6u);
    ASSERT_FLOAT_EQ(burst->rate, 0.2f);

    graphics->beginScene();
    graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
    // The quads take their colour from the ambient light the stage leaves.
    graphics->setRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
    effects.drawAll();
    // A spiral barrage, three planes on one spot and one at half opacity.
    for (int i = 0; i < SPIRAL_PLANES; ++i) {
        const float a = static_cast<float>(i) * 0.3f;
        const float r = 0.4f + static_cast<float>(i) * 0.012f;
        queueAt(drawList, planes[i], 0.3f + r * std::sin(a), 0.3f, -2.5f + r * std::cos(a) * 0.7f);
    }
    const float stackX = -3.2f, halfX = 3.2f, probeY = 0.3f, probeZ = -6.0f;
    for (int i = 0; i < 3; ++i) queueAt(drawList, planes[SPIRAL_PLANES + i], stackX, probeY, probeZ);
    planes[SPIRAL_PLANES + 3].material.diffuse.a = 0.5f;
    queueAt(drawList, planes[SPIRAL_PLANES + 3], halfX, probeY, probeZ);
    EXPECT_EQ(drawList.count(), 10 + 1 + 12 + SPIRAL_PLANES + 4);
    drawList.drawAll();
    graphics->endScene();
    readBack();
    EXPECT_FALSE(savePngArtifact("effects_frame.png", 800, 600, pixels).empty());
    graphics->present(nullptr, nullptr, nullptr, nullptr);

    expectColour(4, 4, DARK);
    expectColour(795, 595, DARK);
    // Additive planes: three on one spot add three times, a half-opaque one
    // adds half.
    const Point stack = screenOf(stackX, probeY, probeZ);
    expectColour(stack.x, stack.y, Rgb{DARK.r + 3 * PLANE.r, 255, 255}, 4);
    const Point half = screenOf(halfX, probeY, probeZ);
    expectColour(half.x, half.y, Rgb{DARK.r + PLANE.r / 2, DARK.g + PLANE.g / 2, DARK.b + PLANE.b / 2}, 4);

    // The burst's sparks, each on its own spot of the star, the rising and
    // falling ones moved by six times the rate.
    for (int i = 0; i < BURST_SPARK_COUNT; ++i)
        expectBright(screenOf(burst->sparkX[i], burst->sparkY[i], burst->sparkZ[i]), "spark");
    EXPECT_NEAR(burst->sparkY[0], burstY + 1.2f, 1e-4f);
    EXPECT_NEAR(burst->sparkY[2], burstY - 1.2f, 1e-4f);
    expectColour(screenOf(burstX, burstY, burstZ).x, screenOf(burstX, burstY, burstZ).y, DARK, 6);

    // The ring at scale 3 faces the camera: bright on its circle, dark in
    // its middle.
    const float ringRadius = 3.0f * 104.0f / 256.0f;
    expectBright(screenOf(ringX - ringRadius, ringY, ringZ), "ring, left");
    expectBright(screenOf(ringX + ringRadius, ringY, ringZ), "ring, right");
    const Point ringCentre = screenOf(ringX, ringY, ringZ);
    expectColour(ringCentre.x, ringCentre.y, DARK, 6);

    // The thunder's upright bolt grows from half a unit above the point.
    expectBright(screenOf(thunderX, thunderY + 0.5f, thunderZ), "thunder root");
}
