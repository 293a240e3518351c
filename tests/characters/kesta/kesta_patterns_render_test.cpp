// Kesta's shot and spell-card patterns drawn by the real back end, headless,
// with the character's own bullet images, seen from behind the fighter as
// the battle camera sees them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/billboard_quad.h"
#include "battle/bullets/launcher.h"
#include "characters/kesta/kesta_homing_six_barrage.h"
#include "characters/kesta/kesta_nine_way_barrage.h"
#include "characters/kesta/kesta_pillar_field_barrage.h"
#include "kesta_pools.h"
#include "media/graphics/board.h"
#include "media/graphics/texture.h"
#include "media/graphics/texture_region.h"
#include "platform/crt/rand.h"
#include "platform/fs/path_lookup.h"
#include "platform/gfx/render_states.h"
#include "png_artifact.h"
#include "real_graphics.h"
#include "test_paths.h"

using namespace plat::gfx;

namespace {

constexpr Color BACKGROUND = 0xFF101018;

// The character's bullet images, one board per plane kind.
struct BulletImage {
    const char* path;
    int width, height;
    float scale;
};
constexpr BulletImage IMAGES[KESTA_PLANE_KINDS] = {
    {".\\material\\character\\01_kesta\\01_eff_02.tga", 128, 128, 1.0f},
    {".\\material\\character\\01_kesta\\blt_zab_00.tga", 128, 128, 1.0f},
    {".\\material\\character\\01_kesta\\blt_zab_01.tga", 128, 128, 1.0f},
    {".\\material\\character\\01_kesta\\01_eff_03.tga", 32, 128, 2.0f},
};

const PoolSizes RENDER_POOLS = {{512, 64, 192, 300}, {512, 64, 4, 4, 300}};

class KestaPatternsRender : public RealGraphicsTest {
protected:
    void SetUp() override
    {
        RealGraphicsTest::SetUp();
        // Behind and above the fighter, who stands at the origin facing 0
        // and so shoots toward -z.
        camera->setLookAt(0.0f, 6.0f, 12.0f, 0.0f, 1.0f, -20.0f, 0.0f, 1.0f, 0.0f);
        const std::string previous = plat::fs::currentDirectory();
        ASSERT_EQ(chdir(dataDir().c_str()), 0);
        for (std::uint32_t kind = 0; kind < KESTA_PLANE_KINDS; ++kind) {
            const BulletImage& image = IMAGES[kind];
            textures[kind] = std::make_unique<::Texture>(device());
            EXPECT_EQ(textures[kind]->load(image.path, 0, 0, 0, 0, 0), 0) << image.path;
            regions[kind] = std::make_unique<TextureRegion>(textures[kind].get(), 0, 0, image.width, image.height);
            boards[kind] = std::make_unique<Board>(device(), camera.get(), regions[kind].get(), 0.5f, 0.5f);
            setUnlitAdditive(*boards[kind]);
            boards[kind]->setBillboard(1);
            pools.attachPlanes(kind, boards[kind].get(), image.scale);
        }
        ASSERT_EQ(chdir(previous.c_str()), 0);
    }

    // Frames of the battle as far as one player's patterns go: the launcher
    // is pressed on the given frames, then barrages and bullets run.
    void run(Launcher& launcher, int frames, int pressEvery)
    {
        for (int frame = 0; frame < frames; ++frame) {
            launcher.countDown();
            if (frame % pressEvery == 0) launcher.launch();
            pools.running.updateAll();
            pools.live.updateAll();
        }
    }

    // Draws what is listed and keeps the picture; the number of lit pixels
    // in the left and the right half.
    std::pair<int, int> drawAndKeep(const char* name)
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
                if (c.r + c.g + c.b > 3 * 0x40) ++(x < 400 ? lit.first : lit.second);
            }
        return lit;
    }

    std::unique_ptr<::Texture> textures[KESTA_PLANE_KINDS];
    std::unique_ptr<TextureRegion> regions[KESTA_PLANE_KINDS];
    std::unique_ptr<Board> boards[KESTA_PLANE_KINDS];
    KestaPools pools{RENDER_POOLS};
};

bool haveData() { return std::filesystem::exists(dataDir() + "/material/character/01_kesta/01_eff_02.tga"); }

}  // namespace

// Four volleys of the nine-way shot and one of six homing bullets, the
// opponent straight ahead. The two sides' homing images spin differently,
// so they look different; both sides are lit.
TEST_F(KestaPatternsRender, NineWayShotsAndSixHomingBulletsFanOutAheadOfTheFighter)
{
    if (!haveData()) GTEST_SKIP() << "the data tree is not generated";
    pools.target = {0, 0, -30, 0};
    auto shots = pools.barrage<KestaNineWayBarrage>();
    auto specials = pools.barrage<KestaHomingSixBarrage>();
    Launcher shotLauncher;
    shotLauncher.setup(&pools.running, 15, shots.get());
    Launcher specialLauncher;
    specialLauncher.setup(&pools.running, 180, specials.get());
    ASSERT_EQ(specialLauncher.launch(), 0);
    run(shotLauncher, 50, 1);
    EXPECT_EQ(pools.listed(), 4u * 9 + 6);
    const auto [left, right] = drawAndKeep("kesta_shots.png");
    EXPECT_GT(left, 1000);
    EXPECT_GT(right, 1000);
    expectColour(4, 4, Rgb{0x10, 0x10, 0x18});
}

// The pillar field 200 frames after the card's barrage fired: ten rows of
// pillars, most risen, spread from 71 degrees to one side to 95 to the other.
TEST_F(KestaPatternsRender, TheSpellCardsPillarFieldRisesAheadOfTheFighter)
{
    if (!haveData()) GTEST_SKIP() << "the data tree is not generated";
    auto field = pools.barrage<KestaPillarFieldBarrage>();
    Launcher launcher;
    launcher.setup(&pools.running, 60, field.get());
    plat::crt::srand(1);
    run(launcher, 200, 1000);
    EXPECT_EQ(pools.listed(), 130u);
    const auto [left, right] = drawAndKeep("kesta_pillar_field.png");
    EXPECT_GT(left + right, 2000);
    expectColour(4, 4, Rgb{0x10, 0x10, 0x18});
}
