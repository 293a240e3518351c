/*
 * Renders a character's bullets through the real device with their own images and judges the
 * picture by counting bright pixels. Images are loaded and attached to the pools first; a pattern
 * is then run, drawn, read back, saved as a PNG and checked for light in both halves and an
 * untouched corner. The fixture's vectors own the textures, regions and boards, while the pools
 * are handed raw board pointers.
 */
#include "characters/common/pattern_render.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/billboard_quad.h"
#include "battle/bullets/bullet.h"
#include "platform/fs/path_lookup.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"
#include "test_paths.h"

using namespace plat::gfx;

bool PatternRenderTest::loadImages(BulletPools& pools, const std::vector<BulletImage>& images)
{
    // Checked before the camera, the working directory or the pools are touched, so a false return
    // leaves them as they were.
    if (!std::filesystem::exists(dataDir() + "/material")) return false;
    camera->setLookAt(0.0f, 6.0f, 12.0f, 0.0f, 1.0f, -20.0f, 0.0f, 1.0f, 0.0f);
    const std::string previous = plat::fs::currentDirectory();
    // The image paths are opened relative to the data directory; the previous directory is
    // restored after the loop for whatever runs next.
    EXPECT_EQ(chdir(dataDir().c_str()), 0);
    for (std::uint32_t kind = 0; kind < images.size(); ++kind) {
        const BulletImage& image = images[kind];
        textures.push_back(std::make_unique<::Texture>(device()));
        EXPECT_EQ(textures.back()->load(image.path, 0, 0, 0, 0, 0), 0) << image.path;
        regions.push_back(std::make_unique<TextureRegion>(textures.back().get(), 0, 0, image.width, image.height));
        boards.push_back(std::make_unique<Board>(device(), camera.get(), regions.back().get(), 0.5f, 0.5f));
        setUnlitAdditive(*boards.back());
        boards.back()->setBillboard(1);
        pools.attachPlanes(kind, boards.back().get(), image.scale);
    }
    EXPECT_EQ(chdir(previous.c_str()), 0);
    return true;
}

std::pair<int, int> PatternRenderTest::drawAndKeep(BulletPools& pools, const char* name)
{
    graphics->beginScene();
    graphics->clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, BACKGROUND, 1.0f, 0);
    // The quads take their colour from the ambient light the stage leaves.
    graphics->setRenderState(D3DRS_AMBIENT, 0xFFFFFFFF);
    pools.live.drawAll();
    pools.drawList.drawAll();
    graphics->endScene();
    readBack();
    EXPECT_FALSE(savePngArtifact(name, 800, 600, pixels).empty());
    graphics->present(nullptr, nullptr, nullptr, nullptr);
    std::pair<int, int> lit{0, 0};
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const Rgb c = at(x, y);
            // The threshold is 3 x 64 = 192 over the three channels. The background sums to 16 +
            // 16 + 24 = 56, so it never counts as lit.
            if (c.r + c.g + c.b > 3 * 0x40) ++(x < 400 ? lit.first : lit.second);
        }
    return lit;
}

void PatternRenderTest::expectLitOnBothSides(BulletPools& pools, const char* name, int lit)
{
    const auto [left, right] = drawAndKeep(pools, name);
    EXPECT_GT(left, lit);
    EXPECT_GT(right, lit);
    expectBackgroundInTheCorner();
}

void PatternRenderTest::expectBackgroundInTheCorner()
{
    expectColour(4, 4, Rgb{0x10, 0x10, 0x18});
}

void PatternRenderTest::expectThreeRingsDrawn(BulletPools& pools, Barrage& rings, std::int32_t cooldown, int frames,
                                              std::uint32_t kind, float alpha, const char* name)
{
    // Pressing every 1000 frames means one press, in frame 0, as long as `frames` is at most 1000.
    runBarrage(pools, rings, cooldown, frames, 1000);
    ASSERT_EQ(pools.listed(), 30u);
    EXPECT_FLOAT_EQ(pools.bullet<Bullet>(kind, 0)->plane()->material.diffuse.a, alpha);
    expectLitOnBothSides(pools, name, 500);
}
